// SPDX-License-Identifier: GPL-3.0-or-later
#include "Help.h"

#include "HelpPages.h"
#include "app/App.h"
#include "app/Look.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <qdrawutil.h>
#include <utility>
#include <vector>

namespace {

// The outer size includes the frame; the constructor fixes the window at exactly this size.
constexpr int OuterWidth = 510;
constexpr int OuterHeight = 352;
constexpr int FrameWidth = 3;  // the window has no title bar, only a thin fixed frame

const QColor LinkColour{0x00, 0x00, 0xFF};
const QColor VisitedLinkColour{0x80, 0x80, 0x00};

// The "Help Topics" menu, top to bottom; an empty caption is a separator.
struct Topic {
    QString caption;
    int page;
};
// The games with players, then the one-player games, each group between separators.
std::vector<Topic> makeTopics()
{
    // Two passes over the games, first those needing players and then the rest. With the
    // separators this gives: General, games with players, one-player games, the two file pages,
    // and About.
    const Topic separator{{}, 0};
    std::vector<Topic> topics{{"General", GeneralPage}};
    for (const bool withPlayers : {true, false}) {
        topics.push_back(separator);
        for (const auto& row : games())
            if (row.second.needsPlayers() == withPlayers)
                topics.push_back({row.second.title, row.second.helpPage});
    }
    topics.push_back(separator);
    topics.push_back({"Creating files", CreatingFilesPage});
    topics.push_back({"Making a topic", MakingTopicsPage});
    topics.push_back(separator);
    topics.push_back({"About Lorvanta", AboutPage});
    return topics;
}
const std::vector<Topic>& topics()
{
    // Built on the first call only, after games() can be read, and shared by every later call.
    static const std::vector<Topic> Topics = makeTopics();
    return Topics;
}

}  // namespace

HelpTextArea::HelpTextArea(QWidget* parent) : QWidget(parent)
{
    // The system's colour for text areas, but under the usual Window role,
    // so that the link and the buttons on it keep their own text colours.
    setBackgroundColour(this, palette().color(QPalette::Base));
}

void HelpTextArea::setLines(const QStringList& lines)
{
    lines_ = lines;
    update();
}

// Each line's baseline starts at the font's ascent, so the first line's top touches the top edge.
// For example, with an ascent of 18 and a height of 23, lines sit at 18, 41 and 64. An empty
// string still moves down a line. Lines are never wrapped, so text past the right edge is cut off.
void HelpTextArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : lines_) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}

// Both timers tick after 20 ms. Each tick stops its own timer, so each runs once per start.
Help::Help(App& app)
    : Timer1(app.clock(), 20, [this] { Timer1Tick(); }),
      Timer2(app.clock(), 20, [this] { Timer2Tick(); }),
      app_(app)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    buildMenus();

    // The client area starts under the menu bar and inside the frame on every side. It is 504 px
    // wide, and its height is 346 minus the bar's height.
    const int menuHeight = MenuBar->height();
    auto* client = new QWidget(this);
    client->setGeometry(FrameWidth, FrameWidth + menuHeight, OuterWidth - 2 * FrameWidth,
                        OuterHeight - 2 * FrameWidth - menuHeight);
    setBackgroundColour(client, Qt::white);
    buildTextArea(client);

    placeInMiddle(*this, OuterWidth, OuterHeight);
    setFixedSize(OuterWidth, OuterHeight);
}

void Help::buildMenus()
{
    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);  // it belongs to this window, whatever the desktop does

    HelpTopicsMenu = MenuBar->addMenu("Help Topics");
    for (const Topic& topic : topics()) {
        if (topic.caption.isEmpty()) {
            HelpTopicsMenu->addSeparator();
            continue;
        }
        QAction* item = HelpTopicsMenu->addAction(topic.caption);
        // The page is captured by value, so each item keeps its own number after the loop moves
        // on.
        connect(item, &QAction::triggered, this, [this, page = topic.page] { showPage(page); });
    }

    // Merely opening this menu explains the switch inside it.
    SoundEffectsMenu = MenuBar->addMenu("Sound Effects");
    connect(SoundEffectsMenu, &QMenu::aboutToShow, this, [this] { showPage(SoundEffectsPage); });
    SoundEffectsItem = SoundEffectsMenu->addAction("Sound Effects");
    SoundEffectsItem->setCheckable(true);
    // The tick starts from the shared state, so it matches the switch as it stood before the
    // window was built.
    SoundEffectsItem->setChecked(app_.state().SoundEffectsOn);
    connect(SoundEffectsItem, &QAction::triggered, this, [this] { switchSoundEffects(); });

    // The bar is placed by hand inside the frame, because the window has no layout to place it.
    MenuBar->setGeometry(FrameWidth, FrameWidth, OuterWidth - 2 * FrameWidth, MenuBar->sizeHint().height());
}

void Help::buildTextArea(QWidget* client)
{
    // Taller than the room below the menu bar: its foot is cut off, as
    // the window was laid out.
    Picture1 = new HelpTextArea(client);
    Picture1->setGeometry(8, 8, 499, 345);
    const QFont font = comicFont(12);
    Picture1->setFont(font);

    ComBack = makeFlatButton(Picture1, "Back", BarButtonColour, 56, 272, 97, 41, font);
    ComNext = makeFlatButton(Picture1, "Next", BarButtonColour, 200, 272, 97, 41, font);
    ComClose = makeFlatButton(Picture1, "Close", BarButtonColour, 344, 272, 97, 41, font);
    // These clicks can step one past the ends only if the buttons are enabled there; ShowHelpPage
    // disables them at page 0 and page 13.
    connect(ComBack, &QPushButton::clicked, this, [this] { showPage(HelpPage - 1); });
    connect(ComNext, &QPushButton::clicked, this, [this] { showPage(HelpPage + 1); });
    connect(ComClose, &QPushButton::clicked, this, [this] { hide(); });

    QFont underlined = font;
    underlined.setUnderline(true);
    HyperLabel = makeLabel(Picture1, MakerWebAddress, 0, 224, 297, 33, underlined, LinkColour);
    setBackgroundColour(HyperLabel, Qt::white);
    HyperLabel->setCursor(Qt::PointingHandCursor);
    // Clicks on the label arrive through eventFilter, not through signals, since a QLabel sends
    // none for them.
    HyperLabel->installEventFilter(this);
    HyperLabel->hide();
}

void Help::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    // The raised panel covers the whole window, but it shows only in the 3 px margin around the
    // client area and the menu bar.
    qDrawWinPanel(&painter, rect(), palette(), false, &face);
}

bool Help::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends press, release, double-click, release. The first release opens the link. The
    // double-click sets the flag. The second release finds the flag, clears it and is ignored.
    if (watched == HyperLabel) {
        // A double-click is one click, not two: it opens the site once.
        if (event->type() == QEvent::MouseButtonDblClick)
            linkDoubleClicked_ = true;
        else if (event->type() == QEvent::MouseButtonRelease && !std::exchange(linkDoubleClicked_, false))
            linkReleased(*static_cast<QMouseEvent*>(event));
    }
    // The base filter still runs, so the label gets every event as usual.
    return QDialog::eventFilter(watched, event);
}

void Help::linkReleased(const QMouseEvent& mouse)
{
    // A release is a click only with the left button and only inside the label, so dragging off
    // the link before releasing does nothing.
    if (mouse.button() == Qt::LeftButton && HyperLabel->rect().contains(mouse.position().toPoint()))
        HyperLabelClick();
}

void Help::Timer1Tick()
{
    Timer1.stop();
    const std::optional<Game> game = app_.state().CurrentGame;
    // Without a current game, the window opens on the general page.
    showPage(game ? gameInfo(*game).helpPage : GeneralPage);
    ComNext->setFocus();
}

void Help::showPage(int page)
{
    HelpPage = page;
    ShowHelpPage();
}

void Help::ShowHelpPage()
{
    // At page 0 Back is disabled and at page 13 Next is disabled, which keeps paging within the
    // page table.
    ComBack->setEnabled(HelpPage > GeneralPage);
    ComNext->setEnabled(HelpPage < AboutPage);
    HyperLabel->setVisible(HelpPage == AboutPage);
    Picture1->setLines(helpPageLines(HelpPage));
}

void Help::switchSoundEffects()
{
    bool& on = app_.state().SoundEffectsOn;
    on = !on;
    SoundEffectsItem->setChecked(on);
    // The new setting is written out with the other options, so the next start keeps it.
    app_.settings().rememberOptions(app_.state());
}

void Help::HyperLabelClick()
{
    setTextColour(HyperLabel, VisitedLinkColour);
    setCursor(Qt::WaitCursor);
    HyperLabel->setCursor(Qt::WaitCursor);
    // Opening the link is left to the next tick, after the event loop has had a chance to show the
    // visited colour and the wait cursor.
    Timer2.start();
}

void Help::Timer2Tick()
{
    Timer2.stop();
    // Hands the address to the desktop, which starts the browser on its own.
    QDesktopServices::openUrl(QUrl(MakerWebAddress));
    unsetCursor();
    HyperLabel->setCursor(Qt::PointingHandCursor);
}
