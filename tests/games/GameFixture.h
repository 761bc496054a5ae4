// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the flow tests of the picture-word games share: a program folder with
// one small topic whose pictures are plain colours, so that a test can tell
// by its colour which picture a card or the viewer shows, and the steps that
// open a game from the menu.
#include "core/Topics.h"
#include "dialogs/GetNames.h"
#include "dialogs/GetWords.h"
#include "dialogs/ResultCard.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class GameFixture {
public:
    // The topic is the chooser's first title; its pictures and sounds are
    // named after the stem "fix" (a teacher's own set of the same name lies
    // in "Pictures/fix/", pictures and sounds side by side). Word 3 has a second picture, "fix3a.jpg";
    // the picture of word 7 is smaller than the others (200 x 100) and the
    // picture of word 8 is missing.
    static inline const QStringList Words{"el sol", "la luna", "el árbol", "el río", "la casa",
                                          "el perro", "la bicicleta de montaña", "el pan", "la mesa"};
    static inline const QColor VariantColour{0x10, 0x10, 0x10};
    static inline const QColor BackColour{0xD2, 0xB4, 0x8C};
    static inline const QColor BlueColour{0x00, 0x00, 0xFF};
    static inline const QColor RedColour{0xFF, 0x00, 0x00};
    static inline const QColor QuestionColour{0xFF, 0xFF, 0x00};
    static QColor wordColour(int i) { return QColor(QColor::fromHsv(i * 36, 200, 220).rgb()); }

    GameFixture()
    {
        QDir root(dir_.path());
        root.mkpath("Pictures/fix");
        root.mkpath("Sounds/fix");
        // Sounds are only listed by the tests' player; they need only exist.
        for (const char* effect : {"Blank", "music_s", "error", "dingdong", "success", "laugh", "complete", "click", "uhu"})
            touch(QString("Sounds/%1.wav").arg(effect));
        for (int i = 0; i < 9; ++i) {
            touch(QString("Sounds/fix/fix%1.wav").arg(i));
            touch(QString("Pictures/fix/fix%1.wav").arg(i));
        }
        QFile list(root.filePath("Words_s.txt"));
        if (list.open(QIODevice::WriteOnly))
            list.write((TopicTitleOf(0) + ",fix," + Words.join(',') + "\n").toUtf8());
        for (int i = 0; i < 8; ++i)
            save(QString("Pictures/fix/fix%1.jpg").arg(i), wordColour(i), i == 7 ? QSize(200, 100) : QSize(250, 180));
        save("Pictures/fix/fix3a.jpg", VariantColour);
        save("Pictures/santa fe stucco.bmp", BackColour);
        save("Pictures/blue.jpg", BlueColour);
        save("Pictures/red.jpg", RedColour);
        save("Pictures/question_mark.jpg", QuestionColour);
    }

    QString folder() const { return dir_.path(); }

private:
    void touch(const QString& name)
    {
        QFile file(QDir(dir_.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF");
    }

    // Lossless content under the program's file names: the pictures are read
    // by their content, not by their names.
    void save(const QString& name, const QColor& colour, QSize size = {250, 180})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QDir(dir_.path()).filePath(name), "PNG");
    }

    QTemporaryDir dir_;
};

// The colour in the middle of the picture a label shows.
inline QColor shownColour(const QLabel* label)
{
    const QImage image = label->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Players and topic set as if chosen earlier, so the game opens straight to
// its stopped state.
inline void setPlayersAndTopic(TestApp& t, const QString& playerA, const QString& playerB)
{
    SharedState& s = t.state();
    s.TwoPlayers = playerB != ComputerName;
    s.PlayerAName = playerA;
    s.PlayerBName = playerB;
    s.TopicTitle = TopicTitleOf(0);
    t.app.wordSets().LoadBuiltInSet();
}

// Starts the program, waits for the menu's cover to open and presses the
// game's button; the opening sequence runs 520 ms later.
inline void openFromMenu(TestApp& t, Game game)
{
    t.app.Main();
    t.clock.advance(5000);
    QTest::mouseClick(t.app.menu().SelectGame.at(game), Qt::LeftButton);
    t.clock.advance(520);
}

// The person at the player set-up: two names typed, then "OK".
inline void typeNames(GetNames& names, const QString& playerA, const QString& playerB)
{
    QTest::keyClicks(names.TextBox[0], playerA);
    QTest::keyClicks(names.TextBox[1], playerB);
    QTest::mouseClick(names.Command1, Qt::LeftButton);
}

inline void answerNames(TestApp& t, const QString& playerA, const QString& playerB)
{
    t.modal.respond([&t, playerA, playerB](QDialog&) { typeNames(t.app.getNames(), playerA, playerB); });
}

// The person at the topic chooser: the first title, then "OK".
inline void answerTopic(TestApp& t)
{
    t.modal.respond([&t](QDialog&) {
        GetWords& chooser = t.app.getWords();
        QTest::mouseClick(chooser.FileTitle[0], Qt::LeftButton);
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
}

inline void cancel(TestApp& t)
{
    t.modal.respond([](QDialog& dialog) { clickButton(dialog, "Cancel"); });
}

// The two lines of a result card, joined by " / ".
inline QString cardText(const QDialog& dialog)
{
    const auto& card = static_cast<const ResultCard&>(dialog);
    return card.Label1->text() + " / " + card.Label2->text();
}
