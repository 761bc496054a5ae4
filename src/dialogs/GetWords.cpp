// SPDX-License-Identifier: GPL-3.0-or-later
#include "GetWords.h"

#include "app/App.h"
#include "app/Look.h"
#include "core/TopicKeys.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor SelectedColour(0x00, 0x00, 0xC0);
constexpr int TitleHeight = 25;
constexpr int TwoLineTitleHeight = 49;

std::optional<ArrowKey> arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return ArrowKey::Up;
    case Qt::Key_Down:
        return ArrowKey::Down;
    case Qt::Key_Left:
        return ArrowKey::Left;
    case Qt::Key_Right:
        return ArrowKey::Right;
    default:
        return std::nullopt;
    }
}

// What the loader is given of a chosen file: the path up to and including the
// first ".txt" (exact case) of the file's name, or only its first three
// characters when there is none, which then fails to load as an invalid
// file. A folder named "clase.txt" is no extension.
QString wordFilePathOf(const QString& chosen)
{
    const qsizetype name = chosen.lastIndexOf(u'/') + 1;
    const qsizetype extension = chosen.indexOf(QStringLiteral(".txt"), name, Qt::CaseSensitive);
    return extension < 0 ? chosen.left(3) : chosen.left(extension + 4);
}

}  // namespace

GetWords::GetWords(App& app) : Timer1(app.clock(), 20, [this] { Timer1Tick(); }), app_(app)
{
    setWindowTitle("Los temas");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setBackgroundColour(this, DialogColour);
    buildTitles();

    Command1 = makeFlatButton(this, "OK", BarButtonColour, 200, 416, 97, 35, comicFont(12));
    Command2 = makeFlatButton(this, "Cancel", BarButtonColour, 488, 416, 97, 35, comicFont(12));
    connect(Command1, &QPushButton::clicked, this, [this] { ChooseTopic(SelectedTopic); });
    connect(Command2, &QPushButton::clicked, this, &GetWords::reject);
    for (QPushButton* button : {Command1, Command2}) {
        button->setAutoDefault(false);  // Enter means the selected title, never the focused button
        button->installEventFilter(this);
    }
    installEventFilter(this);

    placeInMiddle(*this, 751, 462);
    setFixedSize(size());
}

void GetWords::buildTitles()
{
    for (int i = 0; i <= OtherFilesLabel; ++i) {
        const TopicLabel& topic = TopicLabels[i];
        const QString caption = QString::fromUtf16(topic.caption);
        const int height = caption.contains('\n') ? TwoLineTitleHeight : TitleHeight;
        QLabel* title = makeLabel(this, caption, topic.x, topic.y, topic.width, height, comicFont(12));
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        title->setToolTip(QString::fromUtf16(topic.toolTip));
        title->setCursor(Qt::PointingHandCursor);
        title->installEventFilter(this);
        FileTitle[i] = title;
    }
    const TopicLabel& others = TopicLabels[OtherFilesLabel];
    MyTopicsTitle = makeLabel(this, "Mis temas", others.x, others.y + 24, 105, TitleHeight, comicFont(12));
    MyTopicsTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MyTopicsTitle->setToolTip(" Make your own topics: words, pictures and recordings ");
    MyTopicsTitle->setCursor(Qt::PointingHandCursor);
    MyTopicsTitle->installEventFilter(this);
}

void GetWords::Timer1Tick()
{
    Timer1.stop();
    blackenTitles();
    const int lastChoice = app_.state().TopicIndex;
    if (lastChoice < 0) {
        SelectedTopic = -1;
        Command1->setEnabled(false);
        Command2->setFocus();
    } else {
        SelectedTopic = lastChoice;
        setTextColour(FileTitle[lastChoice], SelectedColour);
        Command1->setEnabled(true);
    }
}

void GetWords::blackenTitles()
{
    for (QLabel* title : FileTitle)
        setTextColour(title, Qt::black);
}

void GetWords::selectTopic(int i)
{
    blackenTitles();
    setTextColour(FileTitle[i], SelectedColour);
    SelectedTopic = i;
    Command1->setEnabled(true);
}

void GetWords::ChooseTopic(int i)
{
    SharedState& state = app_.state();
    state.PlayersCancelled = false;
    if (i == OtherFilesLabel) {
        state.TopicIndex = -1;
        const std::optional<QString> chosen = askForOwnTopic();
        if (!chosen)
            return;  // the chooser stays open for another choice
        state.WordFilePath = wordFilePathOf(*chosen);
        app_.settings().rememberLastWordFile(*chosen);
        app_.wordSets().LoadUserSet();
    } else {
        state.TopicTitle = TopicTitleOf(i);
        state.TopicIndex = i;
        app_.wordSets().LoadBuiltInSet();
    }
    hide();
}

// The teacher's own topics come first, by name; the last entry opens any
// word file. Without own topics, the file dialog opens at once.
std::optional<QString> GetWords::askForOwnTopic()
{
    const QList<OwnTopic> topics = listOwnTopics(app_.ownTopicsFolder());
    if (topics.isEmpty())
        return askForWordFile();
    const QString anyFile = u"Otro archivo…"_s;
    QStringList names;
    for (const OwnTopic& topic : topics)
        names << topic.stem;
    QInputDialog list(this);
    list.setWindowTitle("Otros");
    list.setLabelText("Mis temas:");
    list.setComboBoxItems(names << anyFile);
    list.setOption(QInputDialog::UseListViewForComboBoxItems);
    list.setFont(comicFont(12));
    app_.showModal(list);
    if (list.result() != QDialog::Accepted)
        return std::nullopt;
    const qsizetype chosen = names.indexOf(list.textValue());
    if (chosen < 0 || chosen >= topics.size())
        return askForWordFile();
    return topics[chosen].wordFile;
}

std::optional<QString> GetWords::askForWordFile()
{
    // It opens on the word file chosen last time, when that is still there.
    const QString last = app_.settings().lastWordFile();
    return app_.askForFile(this, QFileInfo(last).isFile() ? last : app_.state().AppFolder, "Text Files (*.txt)");
}

void GetWords::reject()
{
    app_.state().TopicCancelled = true;  // the loaded set stays as it is
    hide();
}

bool GetWords::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return keyDown(static_cast<QKeyEvent*>(event)->key());

    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (watched == MyTopicsTitle && press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        app_.openMyTopics();
        return true;
    }
    const int i = titleNumber(watched);
    if ((press || doubleClick) && i >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A double-click chooses the title its first press selected; selecting
        // again covers a double-click that comes without that press.
        selectTopic(i);
        if (doubleClick)
            ChooseTopic(i);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool GetWords::keyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (SelectedTopic >= 0 && SelectedTopic <= OtherFilesLabel)
            ChooseTopic(SelectedTopic);
        return true;
    }
    // The arrows move the number that Enter chooses, and the highlight with
    // it: a class at the keyboard sees which topic Enter will load.
    if (const std::optional<ArrowKey> arrow = arrowOf(key)) {
        SelectedTopic = moveSelection(SelectedTopic, *arrow);
        if (SelectedTopic >= 0 && SelectedTopic <= OtherFilesLabel)
            selectTopic(SelectedTopic);
        return true;
    }
    return false;
}

int GetWords::titleNumber(const QObject* object) const
{
    const auto at = std::find(FileTitle.begin(), FileTitle.end(), object);
    return at == FileTitle.end() ? -1 : static_cast<int>(at - FileTitle.begin());
}
