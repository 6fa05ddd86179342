#pragma once

#include <QLabel>

namespace platform {

// The caption beside a field: centred on a white panel with a lowered bevel.
class CaptionPanel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionPanel(QWidget* parent = nullptr);
};

}  // namespace platform
