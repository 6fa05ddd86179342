#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "calculator/trade_costs.h"
#include "platform/number_text.h"
#include "platform/services.h"

class QAbstractButton;
class QAction;
class QMenu;

namespace Ui {
struct Form;
}
namespace platform {
class FocusWatch;
class IniFile;
class SpinEdit;
}  // namespace platform

// The calculator's main window. Its controls keep their short names:
//
// Toolbar `Panel3` (gradient `LMDFill2`): `Image1` program icon (about box), `SpeedButton9`
//   new, `SpeedButton4` calculate, `SpeedButton5` options, `RxSpeedButton14` home page,
//   `Memo2` hidden line buffer. Context menu `PopupMenu4`: `N6` calculate, `N7` options,
//   hidden `nonvisual1` with `N11` position analysis and `N1111` external values.
// `PageControl1`: `TabSheet1` "수수료, 손익" (`ScrollBox2`, `Panel1`, gradient `LMDFill1`,
//   bottom bar `Panel43` with `LMDFill3`, `Label43` maker line, hidden `Edit6` time stamp);
//   `TabSheet2` long-term page (`ScrollBox1`, `Panel45`, bottom bar `Panel44` with Clear
//   `SpeedButton11`); `TabSheet3` day-trade page (`ScrollBox3`, `Panel54`, Clear bar
//   `Panel24` with `SpeedButton12`). Both hidden pages never show their tabs.
// First page: `s1` quantity, `s2` buy price, `s3` sell price (inputs); `s4` buy total,
//   `s5` sell total, `e1` buy commission, `e2` sell commission, `e3` tax, `e4` fees,
//   `e5` net loss, `e6` net profit, `e7` gross profit (results); `Edit5` price step of the
//   buy price; `SpeedButton17` number pad; `SpeedButton7` hidden Clear.
// Long-term page, on `Panel45`: `W1` high and `W2` low of the target period (`SpeedButton18`
//   number pad), `Edit4` their range; `X1` profit of selling at the high, `X2` loss at the
//   low; `W3`-`W5` target prices at `r5`-`r7` percent of the way to the high, with profits
//   `X3`-`X5`; `W6`, `W7` long- and short-term stop-losses at `r8`, `r9` percent of the way to
//   the low, with losses `X6`, `X7`; `Panel46`: `Gauge1` where the buy price lies between the
//   low (`Label27`) and the high (`Label29`); `GroupBox1` analysis: copies `x8` high, `x9` buy
//   price, `x10` low, differences `x11`, `x12`; `Memo3` long-term advice.
// Day-trade page, on `Panel54`: `Y1` upper and `Y2` lower price limit, `Y3` opening price,
//   `Y4` high and `Y5` low of the day (`SpeedButton19` number pad); `Edit1`, `Edit2` the two
//   ranges; `Z1` profit at the upper limit, `Z2` loss at the lower limit; `Y6`, `Y7` targets at
//   `r10`, `r11` percent of the way to the day's high, profits `Z3`, `Z4`; `Y8`, `Y9` stop-
//   losses `r12`, `r13` percent below the buy price, losses `Z5`, `Z6`; `Gauge2` between the
//   limits (`Label32`, `Label34`), `Gauge3` between the day's low and high (`Label37`,
//   `Label39`); `GroupBox2` copies `z7` upper limit, `z8` buy price, `z9` lower limit,
//   differences `z13`, `z14`; `GroupBox3` copies `z10` high, `z11` buy price, `z12` low,
//   differences `z15`, `z16`; `Memo4` day-trade advice; `Label41` text of the Clear bar.
// Options panel `Panel7`: `r1` commission rate %, `r2` tax rate %, `CheckBox1` minimum-
//   commission rule, `r3` threshold below which it applies, `r4` the minimum commission;
//   `SpeedButton1` OK, `SpeedButton6` explains the rule, `Memo1` help text.
// `Panel38` number pad: `Image2` picture, `SpeedButton14` +1, `SpeedButton15` -1,
//   `SpeedButton10` *10, `SpeedButton13` /10, `SpeedButton20` 0, `SpeedButton16` close.
// Menu bar `MainMenu1`: hidden `N8` File (`N9` new Ctrl+N, `N10` Ctrl+O, `N12` Ctrl+S,
//   `N35` Ctrl+Del, `N14` close Ctrl+Esc); `N15` calculate (Enter); `N16` options with hidden
//   `N2` and `N1` (`N3` open, `N4` save, `Default1` defaults of the target options);
//   `N17` usage guide (`N18`, `N110`, `N22`, `N32`, `N25`); `N21` support (`N23`
//   consultation, `N36` about, `N34` stock information, `N24` home page).
class Tf_cal : public QMainWindow {
    Q_OBJECT

public:
    // When the controls of the two hidden pages are made: once the window has shown its first
    // frame, as the program starts (a command or a close before that makes them first), or
    // with the rest of the window.
    enum class HiddenPages { AfterFirstFrame, Now };

    explicit Tf_cal(platform::Services& services = platform::qtServices(),
                    QWidget* parent = nullptr,
                    HiddenPages hiddenPages = HiddenPages::AfterFirstFrame);
    ~Tf_cal() override;

    // Window
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormResize(QObject* Sender);
    void FormClose(QObject* Sender);
    void N14Click(QObject* Sender);

    // Options panel
    void N7Click(QObject* Sender);
    void N16Click(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);

    // Calculate command and the position analysis that ends it
    void N6Click(QObject* Sender);
    void N11Click(QObject* Sender);

    // Price steps
    void s2Change(QObject* Sender);
    void s3Change(QObject* Sender);
    void W1Change(QObject* Sender);
    void W2Change(QObject* Sender);
    void Y1Change(QObject* Sender);
    void Y2Change(QObject* Sender);
    void Y3Change(QObject* Sender);
    void Y4Change(QObject* Sender);
    void Y5Change(QObject* Sender);
    void s2Exit(QObject* Sender);

    // Number pad
    void SpeedButton14Click(QObject* Sender);
    void SpeedButton15Click(QObject* Sender);
    void SpeedButton10Click(QObject* Sender);
    void SpeedButton13Click(QObject* Sender);
    void SpeedButton20Click(QObject* Sender);
    void SpeedButton16Click(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void SpeedButton17Click(QObject* Sender);
    void SpeedButton18Click(QObject* Sender);
    void SpeedButton19Click(QObject* Sender);

    // Result-field separators: each Enter handler strips the field, each Exit restores it.
    void s4Enter(QObject* Sender);
    void s4Exit(QObject* Sender);
    void s5Enter(QObject* Sender);
    void s5Exit(QObject* Sender);
    void e1Enter(QObject* Sender);
    void e1Exit(QObject* Sender);
    void e2Enter(QObject* Sender);
    void e2Exit(QObject* Sender);
    void e3Enter(QObject* Sender);
    void e3Exit(QObject* Sender);
    void e4Enter(QObject* Sender);
    void e4Exit(QObject* Sender);
    void e5Enter(QObject* Sender);
    void e5Exit(QObject* Sender);
    void e6Enter(QObject* Sender);
    void e6Exit(QObject* Sender);

    // Clearing
    void SpeedButton9Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void SpeedButton11Click(QObject* Sender);
    void SpeedButton12Click(QObject* Sender);

    // Commands of the other concerns
    void Image1Click(QObject* Sender);
    void RxSpeedButton14Click(QObject* Sender);
    void N23Click(QObject* Sender);
    void N34Click(QObject* Sender);
    void N18Click(QObject* Sender);
    void N110Click(QObject* Sender);
    void N22Click(QObject* Sender);
    void N32Click(QObject* Sender);
    void N25Click(QObject* Sender);
    void N3Click(QObject* Sender);
    void N4Click(QObject* Sender);
    void Default1Click(QObject* Sender);
    void N1111Click(QObject* Sender);

    // Items built outside the form: hidden menus, shortcut-only actions, the context menu.
    QMenu* N8 = nullptr;
    QAction *N9 = nullptr, *N10 = nullptr, *N12 = nullptr, *N35 = nullptr, *N14 = nullptr;
    QAction* N2 = nullptr;
    QMenu* N1 = nullptr;
    QAction *N3 = nullptr, *N4 = nullptr, *Default1 = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QAction *N6 = nullptr, *N7 = nullptr;
    QMenu* nonvisual1 = nullptr;
    QAction *N11 = nullptr, *N1111 = nullptr;
    // The option files' dialogs, each keeping its file name and filter for the run.
    platform::FileDialog OpenDialog1, SaveDialog1;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    using Handler = void (Tf_cal::*)(QObject*);
    // Connects a signal to a handler; what escapes the handler goes to the error box. Without
    // a signal: a button's click, a menu item's choice, a field's change.
    template <class Sender, class Signal>
    void bind(Sender* sender, Signal signal, Handler handler);
    void bind(QAbstractButton* button, Handler handler);
    void bind(QAction* item, Handler handler);
    void bind(platform::SpinEdit* field, Handler handler);
    void run(Handler handler, QObject* sender);
    void buildMenus();
    void bindHandlers();
    // The hidden pages' controls, their fonts, pictures and connections; once.
    void buildHiddenPages();
    void bindHiddenPageHandlers();
    // Places the toolbar, the page control and the options panel like aligned panels.
    void alignClientArea();
    // The calculate command's stages after the first page: the hidden pages' blocks, then their
    // gauges.
    void hiddenPageStage();
    void gaugeStage();
    // The options of the options panel, read afresh.
    calc::CostOptions costOptions() const;
    void scrollPagesToTop();
    // The window's size inside its frame as designed: the client area and the menu bar.
    QSize designSize() const;
    // The inner width that keeps the outer width at 400 or more.
    static int widthRule(int inner, int frame);
    // Settings file: the file as it stands (empty without the program's folder).
    platform::IniFile settingsFile() const;
    // The inner size for the frame the window has now: the outer size read from the settings
    // file, else the design size, and the width rule.
    void fitSizeFromSettings();
    // The whole-number options within, from the settings file.
    void readWholeOptions(const platform::IniFile& ini, const QWidget* within);
    // Sets each field from its line of the line buffer, from line `first` on, up to the first
    // line that is no whole number; whether every field took its line.
    bool takeBufferLines(int first, const std::vector<platform::SpinEdit*>& fields);
    // The result fields within raise their separator handlers as they are entered and left.
    void bindResultSeparators(QWidget* within);

    std::unique_ptr<Ui::Form> ui;
    platform::Services& services_;
    const platform::FormatSettings fs_ = platform::FormatSettings::system();
    bool panel7Aligned_ = false;
    bool hiddenPagesBuilt_ = false;
    bool hiddenPagesQueued_ = false;
    bool formCreated_ = false;
    // The outer size read from the settings file (0 where none was read) and the frame it was
    // fitted to: a window manager frames the window only after it is shown.
    QSize outerFromSettings_{0, 0};
    QSize frameFitted_{0, 0};
    // Enter and exit of the result fields; gone before the fields, so no call outlives the window.
    std::unique_ptr<platform::FocusWatch> resultFocus_;
    // The first page's field that had the focus when the options panel opened.
    QPointer<QWidget> fieldBeforeOptions_;
};
