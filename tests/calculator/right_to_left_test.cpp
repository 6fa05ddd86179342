// The windows on a Persian desktop, whose Qt translation asks for right-to-left layouts: the
// programs' texts are Korean, so every window stands as under Korean settings. This program
// runs under fa_IR only.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <clocale>
#include <functional>
#include <vector>

#include "platform/application.h"
#include "tests/calculator/window_fixture.h"

namespace {

// Two parts of a window, in its coordinates: under Korean settings the first stands left of
// the middle of the second.
struct Order {
    QString what;
    QRect first, then;
};

QRect placeIn(const QWidget& window, const QWidget& w, const QRect& part) {
    return part.translated(w.mapTo(&window, QPoint(0, 0)));
}
QRect placeIn(const QWidget& window, const QWidget& w) { return placeIn(window, w, w.rect()); }

// Where a button draws its icon: the place where every opaque pixel of the icon shows.
QRect iconPlace(QToolButton& button) {
    const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon =
        button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    const auto showsAt = [&](int x, int y) {
        bool opaque = false;
        for (int j = 0; j < icon.height(); ++j)
            for (int i = 0; i < icon.width(); ++i)
                if (const QRgb p = icon.pixel(i, j); qAlpha(p) == 255) {
                    if (p != shown.pixel(x + i, y + j)) return false;
                    opaque = true;
                }
        return opaque;
    };
    for (int y = 0; y + icon.height() <= shown.height(); ++y)
        for (int x = 0; x + icon.width() <= shown.width(); ++x)
            if (showsAt(x, y)) return QRect(QPoint(x, y), icon.size());
    ADD_FAILURE() << button.objectName().toStdString() << " shows no icon";
    return QRect();
}

// The icon and the text of the message box that `open` shows, which is then closed.
Order messageBox(const QString& what, const std::function<void()>& open) {
    Order order{what, {}, {}};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        for (const QLabel* l : box->findChildren<QLabel*>())
            (l->pixmap().isNull() ? order.then : order.first) = placeIn(*box, *l);
        box->close();
    });
    poll.start(20);
    open();
    EXPECT_FALSE(order.first.isNull()) << "no box with an icon showed";
    return order;
}

}  // namespace

class RightToLeftDesktop : public WindowTest {
protected:
    // As the programs start: Qt's translation in the desktop's language, then the window.
    void beforeWindow() override {
        // A missing locale falls back to C without a word, and nothing here would be tested.
        ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "fa_IR.UTF-8");
        ASSERT_EQ(QLocale::system().name(), QStringLiteral("fa_IR"));
        auto* app = qobject_cast<platform::Application*>(qApp);
        ASSERT_NE(app, nullptr);
        ASSERT_TRUE(app->loadQtTranslation(QLocale::system()));
        // Left to Qt, this would mirror every window.
        ASSERT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                  QStringLiteral("RTL"));
    }

    Order tab() {
        auto* pages = find<QTabWidget>("PageControl1");
        return {"the page control's tab",
                placeIn(*window, *pages->tabBar(), pages->tabBar()->tabRect(0)),
                placeIn(*window, *pages)};
    }
    Order menuBar() {
        QMenuBar* bar = window->menuBar();
        const auto item = [&](const QString& text) {
            for (QAction* a : bar->actions())
                if (a->text() == text) return placeIn(*window, *bar, bar->actionGeometry(a));
            ADD_FAILURE() << text.toStdString();
            return QRect();
        };
        return {"the menu bar's first item before its last", item(QStringLiteral("계산하기")),
                item(QStringLiteral("사용지원"))};
    }
    Order spinBox(const char* name) {
        QWidget* spin = find(name);
        return {QString::fromLatin1(name) + ": text, then arrows",
                placeIn(*window, *spin->findChild<QLineEdit*>()), placeIn(*window, *spin)};
    }
    Order toolButton(const char* name) {
        auto* button = find<QToolButton>(name);
        return {QString::fromLatin1(name) + ": icon, then caption",
                placeIn(*window, *button, iconPlace(*button)), placeIn(*window, *button)};
    }
};

TEST_F(RightToLeftDesktop, TheWindowsStandAsUnderKoreanSettings) {
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const Order orders[] = {
        menuBar(),
        toolButton("SpeedButton4"),
        toolButton("SpeedButton5"),
        tab(),
        spinBox("s1"),
        spinBox("s2"),
        spinBox("s3"),
        // The uninstaller's question; its window draws nothing a direction turns round.
        messageBox("a message box: icon, then text",
                   [] {
                       platform::qtServices().confirm(
                           QStringLiteral("현재 프로그램을 삭제하시겠습니까?"));
                   }),
    };
    for (const Order& o : orders)
        EXPECT_LT(o.first.center().x(), o.then.center().x())
            << o.what.toStdString() << ": " << o.first << " against " << o.then;
}
