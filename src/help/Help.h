// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

#include <QDialog>
#include <QStringList>

class App;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPushButton;

// The text area of the help window: writes its lines one under the other
// from the top left, in its own font, and redraws them whenever uncovered.
class HelpTextArea : public QWidget {
    Q_OBJECT
public:
    explicit HelpTextArea(QWidget* parent);

    // Clears the area and writes these lines instead.
    void setLines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
};

// The help window: thirteen pages of instructions paged with "Back" and
// "Next" or chosen from the "Help Topics" menu, and the program's switch for
// the effect sounds in the "Sound Effects" menu. It opens on the page of the
// game that called it, the general page from the menu.
class Help : public QDialog {
    Q_OBJECT
public:
    explicit Help(App& app);

    // Writes page HelpPage and sets the buttons and the link for it.
    void ShowHelpPage();

    int HelpPage = 0;  // the page shown, 0-13

    QMenuBar* MenuBar;
    QMenu* HelpTopicsMenu;
    QMenu* SoundEffectsMenu;
    QAction* SoundEffectsItem;  // ticked while the effect sounds are on

    HelpTextArea* Picture1;  // the text area, holding the buttons and the link
    QPushButton* ComBack;
    QPushButton* ComNext;
    QPushButton* ComClose;
    QLabel* HyperLabel;  // the project's web address, on the About page only

    Timer Timer1;  // once, after opening: shows the page of the current game
    Timer& openingTimer() { return Timer1; }
    Timer Timer2;  // once, after a click on the link: opens it in the browser

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildTextArea(QWidget* client);
    void showPage(int page);
    void switchSoundEffects();
    void Timer1Tick();
    void linkReleased(const QMouseEvent& mouse);
    void HyperLabelClick();
    void Timer2Tick();

    App& app_;
    bool linkDoubleClicked_ = false;  // the next release ends a double-click
};
