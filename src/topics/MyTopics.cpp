// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyTopics.h"

#include "TopicEditor.h"
#include "app/App.h"
#include "app/Look.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QColor WindowColour(0xE0, 0xE0, 0xE0);

QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& toolTip)
{
    QPushButton* button = makeFlatButton(parent, caption, BarButtonColour, 0, 0, 150, 35, comicFont(12));
    button->setMinimumSize(150, 35);
    button->setToolTip(toolTip);
    return button;
}

}  // namespace

MyTopics::MyTopics(App& app) : app_(app)
{
    setWindowTitle("Mis temas");
    setBackgroundColour(this, WindowColour);
    setFont(comicFont(12));

    TopicList = new QListWidget(this);
    TopicList->setToolTip(" Your own topics ");
    TopicList->setMinimumSize(300, 260);
    NewTopic = makeButton(this, "Nuevo", " Make a new topic ");
    EditTopic = makeButton(this, "Editar", " Change the topic chosen in the list ");
    DeleteTopic = makeButton(this, "Borrar", " Remove the topic chosen in the list ");
    OpenFile = makeButton(this, u"Abrir archivo…"_s, " Open a word file made by hand, to add what it lacks ");
    CloseButton = makeButton(this, "Cerrar", " Close ");
    UseInSoloGames = new QCheckBox("Usar mis temas en los juegos de un jugador", this);
    UseInSoloGames->setToolTip(" \"Millonario\", \"Juego del ahorcado\" and \"Rompecabezas\" draw their words "
                               "from your own topics ");
    folderLabel_ = new QLabel(this);
    folderLabel_->setFont(fontOf("MS Sans Serif", 8));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QGridLayout(this);
    // Room at the window's edges for the folder line and for the focus mark
    // round the list and the buttons.
    constexpr int Margin = 16;
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(10);
    // The list spans rows 0 to 5 on the left, with the four buttons in rows 0 to 3 beside it and
    // Cerrar in row 5.
    layout->addWidget(TopicList, 0, 0, 6, 1);
    int row = 0;
    for (QPushButton* button : {NewTopic, EditTopic, DeleteTopic, OpenFile})
        layout->addWidget(button, row++, 1);
    // The empty row 4 takes the spare height, so Cerrar sits at the list's bottom edge.
    layout->setRowStretch(4, 1);
    layout->addWidget(CloseButton, 5, 1);
    layout->addWidget(UseInSoloGames, 6, 0, 1, 2);
    layout->addWidget(folderLabel_, 7, 0, 1, 2);

    connect(NewTopic, &QPushButton::clicked, this, [this] { newTopic(); });
    connect(EditTopic, &QPushButton::clicked, this, [this] { editTopic(); });
    connect(DeleteTopic, &QPushButton::clicked, this, [this] { deleteTopic(); });
    connect(OpenFile, &QPushButton::clicked, this, [this] { openFile(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(TopicList, &QListWidget::itemDoubleClicked, this, [this] { editTopic(); });
    connect(TopicList, &QListWidget::currentRowChanged, this, [this] { showChoice(); });
    // The choice goes straight to the app state, with no saving step; when refresh's setChecked
    // changes the box, the stored value comes back through here.
    connect(UseInSoloGames, &QCheckBox::toggled, this, [this](bool on) { app_.setUseOwnTopics(on); });
}

void MyTopics::refresh()
{
    // This is read before topics_ is replaced, because the row indexes the old list; the stem lets
    // the same topic stay chosen after the rebuild.
    const QString current = selected() ? selected()->stem : QString();
    // The rows of TopicList match topics_ one for one and in this order, and selected() relies on
    // that.
    topics_ = listOwnTopics(app_.ownTopicsFolder());
    TopicList->clear();
    for (const OwnTopic& topic : topics_) {
        TopicList->addItem(topic.stem);
        if (topic.stem == current)
            TopicList->setCurrentRow(TopicList->count() - 1);
    }
    UseInSoloGames->setChecked(app_.state().UseOwnTopics);
    folderLabel_->setText("Folder: " + app_.ownTopicsFolder());
    // This sets the edit and delete buttons for whatever row is current after the rebuild.
    showChoice();
}

void MyTopics::showChoice()
{
    const bool chosen = selected() != nullptr;
    EditTopic->setEnabled(chosen);
    DeleteTopic->setEnabled(chosen);
}

const OwnTopic* MyTopics::selected() const
{
    const int row = TopicList->currentRow();
    // The pointer points into topics_, so it holds only until the next refresh replaces the list.
    return row >= 0 && row < topics_.size() ? &topics_[row] : nullptr;
}

void MyTopics::newTopic()
{
    edit(TopicDraft{});
}

void MyTopics::editTopic()
{
    if (const OwnTopic* topic = selected()) {
        // The word file is read into a draft against the own-topics folder; if there is a problem,
        // the editor does not open.
        const DraftRead read = readDraft(topic->wordFile, app_.ownTopicsFolder());
        if (!read.problem.isEmpty())
            app_.tell(read.problem);
        else
            edit(read.draft);
    }
}

void MyTopics::openFile()
{
    // The dialog starts in the app folder; a cancelled dialog gives no file, and nothing happens.
    const std::optional<QString> file = app_.askForFile(this, app_.state().AppFolder, "Text Files (*.txt)");
    if (!file)
        return;
    const DraftRead read = readDraft(*file, app_.ownTopicsFolder());
    if (!read.problem.isEmpty())
        app_.tell(read.problem);
    else
        edit(read.draft);
}

void MyTopics::edit(const TopicDraft& draft)
{
    TopicEditor& editor = app_.topicEditor();
    editor.load(draft);
    // showModal returns when the editor closes, whether or not it saved, and refresh then shows
    // what is on disk.
    app_.showModal(editor);
    refresh();
}

void MyTopics::deleteTopic()
{
    const OwnTopic* topic = selected();
    if (!topic)
        return;
    QMessageBox ask(QMessageBox::Question, "Lorvanta",
                    QStringLiteral("Remove the topic \"%1\" with all its pictures and recordings?").arg(topic->stem),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so Enter alone does not remove a topic.
    ask.setDefaultButton(QMessageBox::No);
    app_.showModal(ask);
    if (ask.clickedButton() != ask.button(QMessageBox::Yes))
        return;
    // As before saving in the editor, a game that is playing this topic keeps what it loaded
    // before the topic's files go.
    app_.keepLoadedSetFrom(*topic);
    TopicWriter writer;
    if (const QString problem = removeTopic(*topic, writer); !problem.isEmpty())
        app_.tell(problem);
    // This runs even when the removal failed, so the list shows whatever is left on disk.
    refresh();
}
