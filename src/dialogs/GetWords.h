// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Topics.h"

#include <QDialog>
#include <array>
#include <optional>

class App;
class QLabel;
class QPushButton;

// The topic chooser: every built-in topic as a title to click, and "Otros"
// for a word file of the user's own. A click selects a title; a double-click,
// "OK" or Enter loads its set into the shared state and closes the chooser.
class GetWords : public QDialog {
    Q_OBJECT
public:
    explicit GetWords(App& app);

    // "Cancel"; Escape and a close by the window manager do the same.
    void reject() override;

    std::array<QLabel*, TopicCount + 1> FileTitle{};  // by topic number; 78 is "Otros"
    QLabel* MyTopicsTitle = nullptr;  // "Mis temas", under "Otros": the teacher's own topics
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"
    Timer Timer1;  // once, 20 ms after the caller started it: shows the last choice
    Timer& openingTimer() { return Timer1; }

protected:
    // Sees the keys before the focused button does, and the clicks on the titles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitles();
    void Timer1Tick();
    void blackenTitles();
    void selectTopic(int i);
    void ChooseTopic(int i);
    std::optional<QString> askForWordFile();
    std::optional<QString> askForOwnTopic();
    bool keyDown(int key);
    int titleNumber(const QObject* object) const;

    App& app_;
    int SelectedTopic = 0;  // the title that Enter and "OK" choose; -1 none
};
