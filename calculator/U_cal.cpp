#include "calculator/U_cal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "calculator/fields.h"
#include "calculator/form.h"
#include "calculator/glyphs.h"
#include "calculator/support_links.h"
#include "platform/focus.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/memo_lines.h"
#include "platform/menu_bar.h"
#include "platform/picture.h"
#include "platform/spin_edit.h"

namespace {

// The quantity and price fields within are a pixel larger than the window's font; the options
// keep it.
void applyDesignFonts(const Ui::Form& form, QWidget* within) {
    const QFont larger = platform::formFont(QStringLiteral("굴림"), 13);
    for (auto* spin : within->findChildren<platform::TextSpinBox*>()) {
        const auto isOption = [&](const auto& option) { return option.in(form) == spin; };
        if (std::none_of(fields::kRates.begin(), fields::kRates.end(), isOption) &&
            std::none_of(fields::kWholeOptions.begin(), fields::kWholeOptions.end(), isOption))
            spin->setFont(larger);
    }
}

void showPicture(QToolButton* button, const QPixmap& picture) {
    button->setIcon(picture);
    button->setIconSize(picture.size());
}

}  // namespace

Tf_cal::Tf_cal(platform::Services& services, QWidget* parent, HiddenPages hiddenPages)
    : QMainWindow(parent), ui(std::make_unique<Ui::Form>()), services_(services) {
    // Every control takes the window's font as it is created; set afterwards, it would travel
    // through the whole tree again.
    setFont(platform::formFont(QStringLiteral("굴림"), 12));
    ui->Ui::f_cal::setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    applyDesignFonts(*ui, this);
    ui->Panel25->setFont(platform::formFont(QStringLiteral("굴림체"), 12));

    const QIcon icon = glyphs::program();
    setWindowIcon(icon);
    ui->Image1->setPixmap(icon.pixmap(QSize(36, 36), devicePixelRatio()));
    const QIcon newFile = glyphs::newFile();  // the pages' Clear buttons too
    for (auto* b : {ui->SpeedButton9, ui->SpeedButton7}) b->setIcon(newFile);
    ui->SpeedButton4->setIcon(glyphs::calculate());
    ui->SpeedButton5->setIcon(glyphs::options());
    ui->RxSpeedButton14->setIcon(glyphs::homePage());
    ui->SpeedButton6->setIcon(glyphs::information());
    ui->Image2->setPixmap(glyphs::padCalculator());
    showPicture(ui->SpeedButton17, glyphs::padCalculator());
    showPicture(ui->SpeedButton16, glyphs::padClose());
    ui->Label43->setText(QStringLiteral("제작.배포:  ") + QString::fromLatin1(kHomePage));

    // Only the first page shows its tab; every calculation fills the other two all the same.
    ui->PageControl1->setTabVisible(1, false);
    ui->PageControl1->setTabVisible(2, false);
    // Nor does any key, wheel or click bring them forward: Ctrl+Tab and the wheel pass over
    // disabled tabs. Only the tabs are disabled; the pages and their fields stay enabled.
    ui->PageControl1->tabBar()->setTabEnabled(1, false);
    ui->PageControl1->tabBar()->setTabEnabled(2, false);
    ui->PageControl1->setCurrentIndex(0);
    // Typing starts in the quantity: neither the tab bar nor the scroll boxes take the focus.
    ui->PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    ui->ScrollBox2->setFocusPolicy(Qt::NoFocus);
    ui->s1->setFocus();
    ui->Memo1->setPalette([&] {
        QPalette p = ui->Memo1->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        return p;
    }());

    buildMenus();
    bindHandlers();
    ui->ClientArea->installEventFilter(this);
    qApp->installEventFilter(this);

    // Design placement: client area 338 x 496 below the menu bar, the frame's corner at 520, 166.
    setFixedSize(designSize());
    move(520, 166);
    alignClientArea();

    if (hiddenPages == HiddenPages::Now) buildHiddenPages();
    platform::runHandler(services_, [&] { FormCreate(this); });
}

void Tf_cal::buildHiddenPages() {
    if (hiddenPagesBuilt_) return;
    hiddenPagesBuilt_ = true;
    ui->Ui::LongTermPage::setupUi(ui->TabSheet2);
    ui->Ui::DayTradePage::setupUi(ui->TabSheet3);
    const QIcon newFile = glyphs::newFile();
    for (auto* b : {ui->SpeedButton11, ui->SpeedButton12}) b->setIcon(newFile);
    for (auto* b : {ui->SpeedButton18, ui->SpeedButton19}) showPicture(b, glyphs::padCalculator());
    for (auto* box : {ui->ScrollBox1, ui->ScrollBox3}) box->setFocusPolicy(Qt::NoFocus);
    bindHiddenPageHandlers();
    // Made after FormCreate, they read their target options from the settings file now.
    const std::optional<platform::IniFile> ini =
        formCreated_ ? std::optional<platform::IniFile>(settingsFile()) : std::nullopt;
    for (QWidget* page : {ui->TabSheet2, ui->TabSheet3}) {
        applyDesignFonts(*ui, page);
        bindResultSeparators(page);
        if (ini) readWholeOptions(*ini, page);
    }
}

bool Tf_cal::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // In the program the hidden pages are made once the window has painted its first frame:
    // nobody sees them, and a command that comes earlier makes them first (run).
    if (event->type() == QEvent::Paint && !hiddenPagesBuilt_ && !hiddenPagesQueued_) {
        platform::runHandler(services_, [&] {
            hiddenPagesQueued_ = true;
            QMetaObject::invokeMethod(
                this, [this] { platform::runHandler(services_, [&] { buildHiddenPages(); }); },
                Qt::QueuedConnection);
        });
    }
    return handled;
}

Tf_cal::~Tf_cal() {
    qApp->removeEventFilter(this);
    // The controls outlive this body; none of their signals may reach a handler from here on.
    resultFocus_.reset();
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void Tf_cal::buildMenus() {
    const auto item = [this](QMenu* menu, const char* name, const QString& text,
                             const QKeySequence& key = {}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        if (menu) menu->addAction(a);
        return a;
    };
    const auto submenu = [this](const char* name, const QString& title) {
        auto* m = new QMenu(title, this);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    // The File menu is never shown, yet its shortcuts work: its actions belong to the window.
    N8 = submenu("N8", QStringLiteral("파일"));
    N9 = item(N8, "N9", QStringLiteral("새 파일"), QKeySequence(Qt::CTRL | Qt::Key_N));
    N10 = item(N8, "N10", QStringLiteral("파일에서 불러오기"), QKeySequence(Qt::CTRL | Qt::Key_O));
    N12 = item(N8, "N12", QStringLiteral("파일로 저장하기"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N35 = item(N8, "N35", QStringLiteral("파일 삭제하기"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N8->addSeparator()->setObjectName(QStringLiteral("N13"));
    N14 = item(N8, "N14", QStringLiteral("닫기"), QKeySequence(Qt::CTRL | Qt::Key_Escape));
    addActions({N9, N10, N12, N35, N14});

    ui->N15->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});

    // Hidden items of "옵션": the bar item itself opens the options panel.
    N2 = item(nullptr, "N2", QStringLiteral("수수료/최저수수료제 옵션"));
    N1 = submenu("N1", QStringLiteral("목표가.손절가 옵션"));
    N3 = item(N1, "N3", QStringLiteral("파일에서 열기"));
    N4 = item(N1, "N4", QStringLiteral("파일로 저장하기"));
    N1->addSeparator()->setObjectName(QStringLiteral("N5"));
    Default1 = item(N1, "Default1", QStringLiteral("기본값 (Default)"));

    PopupMenu4 = submenu("PopupMenu4", QString());
    N6 = item(PopupMenu4, "N6", QStringLiteral("계산"));
    N7 = item(PopupMenu4, "N7", QStringLiteral("수수료율 설정"));
    nonvisual1 = submenu("nonvisual1", QStringLiteral("nonvisual"));
    N11 = item(nonvisual1, "N11", QStringLiteral("계산하기 끝에 소스넣기"));
    N1111 = item(nonvisual1, "N1111", QStringLiteral("외부에서 파일불러오기"));
    PopupMenu4->addMenu(nonvisual1)->setVisible(false);
    connect(ui->Panel3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu4->popup(ui->Panel3->mapToGlobal(pos)); });
    platform::workByKeyboard(*menuBar());
}

template <class Sender, class Signal>
void Tf_cal::bind(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [this, sender, handler] { run(handler, sender); });
}

void Tf_cal::bind(QAbstractButton* button, Handler handler) {
    bind(button, &QAbstractButton::clicked, handler);
}

void Tf_cal::bind(QAction* item, Handler handler) { bind(item, &QAction::triggered, handler); }

void Tf_cal::bind(platform::SpinEdit* field, Handler handler) {
    bind(field, &platform::SpinEdit::changed, handler);
}

void Tf_cal::run(Handler handler, QObject* sender) {
    platform::runHandler(services_, [&] {
        buildHiddenPages();
        (this->*handler)(sender);
    });
}

void Tf_cal::bindHandlers() {
    bind(ui->SpeedButton4, &Tf_cal::N6Click);
    bind(ui->N15, &Tf_cal::N6Click);
    bind(N6, &Tf_cal::N6Click);

    bind(ui->SpeedButton5, &Tf_cal::N7Click);
    bind(N7, &Tf_cal::N7Click);
    bind(N2, &Tf_cal::N7Click);
    bind(ui->N16, &Tf_cal::N16Click);
    bind(ui->SpeedButton1, &Tf_cal::SpeedButton1Click);
    bind(ui->SpeedButton6, &Tf_cal::SpeedButton6Click);

    bind(ui->SpeedButton9, &Tf_cal::SpeedButton9Click);
    bind(N9, &Tf_cal::SpeedButton9Click);
    bind(ui->SpeedButton7, &Tf_cal::SpeedButton7Click);
    bind(N14, &Tf_cal::N14Click);
    bind(N11, &Tf_cal::N11Click);
    bind(N1111, &Tf_cal::N1111Click);

    bind(ui->Image1, &platform::Picture::clicked, &Tf_cal::Image1Click);
    bind(ui->N36, &Tf_cal::Image1Click);
    bind(ui->RxSpeedButton14, &Tf_cal::RxSpeedButton14Click);
    bind(ui->N24, &Tf_cal::RxSpeedButton14Click);
    bind(ui->N23, &Tf_cal::N23Click);
    bind(ui->N34, &Tf_cal::N34Click);

    bind(ui->N18, &Tf_cal::N18Click);
    bind(ui->N110, &Tf_cal::N110Click);
    bind(ui->N22, &Tf_cal::N22Click);
    bind(ui->N32, &Tf_cal::N32Click);
    bind(ui->N25, &Tf_cal::N25Click);

    bind(N3, &Tf_cal::N3Click);
    bind(N4, &Tf_cal::N4Click);
    bind(Default1, &Tf_cal::Default1Click);

    bind(ui->s2, &Tf_cal::s2Change);
    bind(ui->s3, &Tf_cal::s3Change);
    bind(ui->s2, &platform::SpinEdit::exited, &Tf_cal::s2Exit);

    bind(ui->SpeedButton14, &Tf_cal::SpeedButton14Click);
    bind(ui->SpeedButton15, &Tf_cal::SpeedButton15Click);
    bind(ui->SpeedButton10, &Tf_cal::SpeedButton10Click);
    bind(ui->SpeedButton13, &Tf_cal::SpeedButton13Click);
    bind(ui->SpeedButton20, &Tf_cal::SpeedButton20Click);
    bind(ui->SpeedButton16, &Tf_cal::SpeedButton16Click);
    bind(ui->SpeedButton17, &Tf_cal::SpeedButton17Click);
    bind(ui->PageControl1, &QTabWidget::currentChanged, &Tf_cal::PageControl1Change);

    resultFocus_ = std::make_unique<platform::FocusWatch>();
    bindResultSeparators(ui->TabSheet1);
}

void Tf_cal::bindHiddenPageHandlers() {
    bind(ui->SpeedButton11, &Tf_cal::SpeedButton11Click);
    bind(ui->SpeedButton12, &Tf_cal::SpeedButton12Click);

    bind(ui->W1, &Tf_cal::W1Change);
    bind(ui->W2, &Tf_cal::W2Change);
    bind(ui->Y1, &Tf_cal::Y1Change);
    bind(ui->Y2, &Tf_cal::Y2Change);
    bind(ui->Y3, &Tf_cal::Y3Change);
    bind(ui->Y4, &Tf_cal::Y4Change);
    bind(ui->Y5, &Tf_cal::Y5Change);

    bind(ui->SpeedButton18, &Tf_cal::SpeedButton18Click);
    bind(ui->SpeedButton19, &Tf_cal::SpeedButton19Click);
}

void Tf_cal::alignClientArea() {
    const QRect client = ui->ClientArea->rect();
    ui->Panel3->setGeometry(0, 0, client.width(), 43);
    const QRect below(0, 43, client.width(), std::max(0, client.height() - 43));
    ui->PageControl1->setGeometry(below);
    if (panel7Aligned_) ui->Panel7->setGeometry(below);
}

void Tf_cal::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) platform::runHandler(services_, [&] { FormShow(this); });
}

void Tf_cal::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    platform::runHandler(services_, [&] { FormResize(this); });
}

void Tf_cal::closeEvent(QCloseEvent* event) {
    // A settings file that cannot be written shows its error and the close goes on.
    platform::runHandler(services_, [&] {
        buildHiddenPages();  // their target options are written too
        FormClose(this);
    });
    event->accept();
}

void Tf_cal::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager's frame arrives after the window is shown.
    if (frameSize() - size() != frameFitted_)
        platform::runHandler(services_, [&] { fitSizeFromSettings(); });
}

bool Tf_cal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->ClientArea && event->type() == QEvent::Resize) {
        alignClientArea();
        return false;
    }
    // Enter belongs to the calculate command from every field of the window: keep any
    // widget from claiming it before the shortcut is tried. With the keyboard on the menu bar
    // it runs the bar's item.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget &&
            widget->window() == this && !platform::keyboardItem(*menuBar())) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tf_cal::FormShow(QObject*) {
    alignClientArea();
    ui->Panel1->show();
}

QSize Tf_cal::designSize() const { return {338, 496 + menuBar()->sizeHint().height()}; }

int Tf_cal::widthRule(int inner, int frame) { return std::max(inner, 400 - frame); }

void Tf_cal::FormResize(QObject*) {
    platform::silently([&] {
        const int inner = widthRule(width(), frameGeometry().width() - width());
        if (inner != width()) setFixedWidth(inner);
    });
}

void Tf_cal::N14Click(QObject*) { close(); }

void Tf_cal::scrollPagesToTop() {
    // A hidden page still to come starts at its top.
    for (auto* box : {ui->ScrollBox1, ui->ScrollBox2, ui->ScrollBox3})
        if (box) box->verticalScrollBar()->setValue(0);
}

bool Tf_cal::takeBufferLines(int first, const std::vector<platform::SpinEdit*>& fields) {
    int line = first;
    for (platform::SpinEdit* field : fields) {
        const std::optional<int32_t> value =
            platform::parseWholeNumber(platform::lineAt(*ui->Memo2, line++));
        if (!value) return false;
        field->setValue(*value);
    }
    return true;
}
