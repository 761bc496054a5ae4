// SPDX-License-Identifier: GPL-3.0-or-later
// Every window drawn at the interface scale the program starts with (this
// test runs with QT_SCALE_FACTOR at 1.5 and at 2): each control keeps the
// place and font it has at 1x, measured by this same program run at 1x; each
// window is painted at the scaled size, not blown up; a click at a
// control's scaled place reaches that control; and a window hidden for long
// gives back its pixels, yet shows whole when it comes back.
#include "app/GameWindow.h"
#include "app/HiddenPixels.h"
#include "dialogs/GetNames.h"
#include "dialogs/GetWords.h"
#include "dialogs/MemMatch.h"
#include "dialogs/Note.h"
#include "dialogs/Options.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "help/Help.h"
#include "menu/Menu.h"
#include "topics/MyTopics.h"
#include "support/TestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <functional>

namespace {

// Set in the copy of this program that measures the windows at 1x.
constexpr const char* MeasureVariable = "LORVANTA_MEASURE_AT_1X";

struct NamedWindow {
    QString name;
    std::function<QWidget&(App&)> window;
};

QWidget& gameWindowOf(App& app, Game game) { return app.gameWindow(game).window(); }

const std::vector<NamedWindow>& allWindows()
{
    static const std::vector<NamedWindow> windows = [] {
        std::vector<NamedWindow> all{
            {"Menu", [](App& app) -> QWidget& { return app.menu(); }},
            {"GetWords", [](App& app) -> QWidget& { return app.getWords(); }},
            {"GetNames", [](App& app) -> QWidget& { return app.getNames(); }},
            {"Options", [](App& app) -> QWidget& { return app.options(); }},
            {"Note", [](App& app) -> QWidget& { return app.note(); }},
            {"WinGame", [](App& app) -> QWidget& { return app.winGame(); }},
            {"WinPoints", [](App& app) -> QWidget& { return app.winPoints(); }},
            {"MemMatch", [](App& app) -> QWidget& { return app.memMatch(); }},
            {"Help", [](App& app) -> QWidget& { return app.help(); }},
            {"MyTopics", [](App& app) -> QWidget& { return app.myTopics(); }},
        };
        for (const auto& [game, info] : games())
            all.push_back({info.title, [g = game](App& app) -> QWidget& { return gameWindowOf(app, g); }});
        return all;
    }();
    return windows;
}

// A control's name within its window: the classes and sibling numbers on the
// way down, the same at every scale.
QString pathOf(const QWidget& window, const QWidget& control)
{
    QStringList steps;
    for (const QWidget* w = &control; w != &window; w = w->parentWidget()) {
        const QObjectList siblings = w->parentWidget()->children();
        steps.prepend(QStringLiteral("%1[%2]").arg(w->metaObject()->className()).arg(siblings.indexOf(w)));
    }
    return steps.join('/');
}

QList<QWidget*> visibleControls(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisibleTo(&window) && !w->isWindow())
            controls << w;
    return controls;
}

// The controls a click lands on: buttons and the labels that take clicks.
bool takesClicks(const QWidget& w)
{
    return w.isEnabled() && (qobject_cast<const QAbstractButton*>(&w) || w.inherits("ClickLabel"));
}

// Notes which widget a mouse press reaches first, and keeps it from acting.
class PressCatcher : public QObject {
public:
    QWidget* pressed = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        if (!pressed)
            pressed = static_cast<QWidget*>(watched);
        return true;
    }
};

// What a click in the middle of a control reaches (the control, or what lies
// over it). The click takes the window system's way in, in the screen's
// pixels (the middle times the scale), and Qt takes it back to the window's.
QString clickReaches(QWidget& window, const QWidget& control)
{
    PressCatcher catcher;
    qApp->installEventFilter(&catcher);
    const QPoint middle = control.mapTo(&window, control.rect().center());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, middle);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, middle);
    qApp->removeEventFilter(&catcher);
    return catcher.pressed ? pathOf(window, *catcher.pressed) : QStringLiteral("nothing");
}

// Each visible control: its path, its place in the window and its font, and
// for a control that takes clicks what a click on it reaches.
QStringList measure(QWidget& window)
{
    QStringList lines;
    for (QWidget* w : visibleControls(window)) {
        const QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
        QString line = QStringLiteral("%1 %2,%3 %4x%5 %6px")
                           .arg(pathOf(window, *w))
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(w->font().pixelSize());
        if (takesClicks(*w))
            line += " click reaches " + clickReaches(window, *w);
        lines << line;
    }
    return lines;
}

// The windows as the program shows them, without opening anything.
QWidget& shown(TestApp& t, const NamedWindow& named)
{
    QWidget& window = named.window(t.app);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("%s was not shown", qPrintable(named.name));
    return window;
}

}  // namespace

class TestScaledWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindow_data();
    void everyWindow();

private:
    QMap<QString, QStringList> measuredAt1x_;
    double scale_ = 1;
};

void TestScaledWindows::initTestCase()
{
    scale_ = qApp->devicePixelRatio();
    QVERIFY2(scale_ > 1, "run with QT_SCALE_FACTOR above 1");

    QProcess measuring;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "1");
    environment.insert(MeasureVariable, "1");
    measuring.setProcessEnvironment(environment);
    measuring.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(measuring.waitForFinished(60000));
    QCOMPARE(measuring.exitCode(), 0);
    QString window;
    for (const QString& line : QString::fromUtf8(measuring.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("window "))
            window = line.mid(7);
        else
            measuredAt1x_[window] << line;
    }
    QCOMPARE(measuredAt1x_.size(), int(allWindows().size()));
}

void TestScaledWindows::everyWindow_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(allWindows().size()); ++i)
        QTest::newRow(qPrintable(allWindows()[i].name)) << i;
}

void TestScaledWindows::everyWindow()
{
    QFETCH(int, index);
    const NamedWindow& named = allWindows()[index];
    TestApp t;
    QWidget& window = shown(t, named);
    QVERIFY(window.isVisible());

    QCOMPARE(measure(window), measuredAt1x_.value(named.name));

    QCOMPARE(window.windowHandle()->devicePixelRatio(), scale_);
    const QPixmap painted = window.grab();
    QCOMPARE(painted.devicePixelRatio(), scale_);
    QCOMPARE(painted.size(), window.size() * scale_);

    // What the window system has of it, before hiding and once shown again;
    // a dialog shown gives the focus again, which some draw, so it is taken off.
    const auto onScreen = [&window] {
        if (QWidget* focused = window.focusWidget())
            focused->clearFocus();
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    const QImage before = onScreen();
    const QSize whole = window.backingStore()->size();
    window.hide();
    t.clock.advance(HiddenPixels::KeptMs - 1);
    QCOMPARE(window.backingStore()->size(), whole);  // shown again soon, it is only put back
    t.clock.advance(1);
    QCOMPARE(window.backingStore()->size(), QSize(1, 1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(window.backingStore()->size(), window.size());
    QCOMPARE(onScreen(), before);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(MeasureVariable)) {
        for (const NamedWindow& named : allWindows()) {
            TestApp t;
            std::printf("window %s\n", qPrintable(named.name));
            for (const QString& line : measure(shown(t, named)))
                std::printf("%s\n", qPrintable(line));
        }
        return 0;
    }
    TestScaledWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scaled_windows.moc"
