// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/OwnTopics.h"

#include <QDialog>

class App;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Mis temas": the teacher's own topics, to make, change and remove, and
// the switch that lets the one-player games draw from them.
class MyTopics : public QDialog {
    Q_OBJECT
public:
    explicit MyTopics(App& app);

    // Lists the topics as they are on disk now.
    void refresh();

    QListWidget* TopicList = nullptr;
    QPushButton* NewTopic = nullptr;     // "Nuevo"
    QPushButton* EditTopic = nullptr;    // "Editar"
    QPushButton* DeleteTopic = nullptr;  // "Borrar"
    QPushButton* OpenFile = nullptr;     // "Abrir archivo...": a word file made by hand
    QPushButton* CloseButton = nullptr;  // "Cerrar"
    QCheckBox* UseInSoloGames = nullptr;

private:
    void newTopic();
    void editTopic();
    void deleteTopic();
    void openFile();
    void edit(const TopicDraft& draft);
    void showChoice();
    const OwnTopic* selected() const;

    App& app_;
    QList<OwnTopic> topics_;
    QLabel* folderLabel_ = nullptr;
};
