#pragma once

#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "platform/spin_edit.h"

namespace testing_support {

// Replaces a spin edit's text by pasting, which admits any text.
inline void pasteInto(platform::TextSpinBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->setText(QString());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Where a user clicks to step a spin edit up (SC_SpinBoxUp) or down (SC_SpinBoxDown).
inline QPoint spinArrow(platform::TextSpinBox* box, QStyle::SubControl which) {
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    option.stepEnabled = box->stepEnabled();
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, which, box).center();
}

}  // namespace testing_support
