#include "TestApp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

QStringList RecordingPlayer::fileNames() const
{
    QStringList names;
    for (const QString& path : played)
        names << QFileInfo(path).fileName();
    return names;
}

void ScriptedModal::run(QDialog& dialog)
{
    shown << dialog.metaObject()->className();
    dialog.show();
    clock_.advance(settleMs);
    if (responders_.empty()) {
        unexpected << dialog.metaObject()->className();
    } else {
        Responder responder = std::move(responders_.front());
        responders_.pop_front();
        responder(dialog);
    }
    if (dialog.isVisible())
        dialog.hide();
}

TestApp::TestApp(const QString& appFolder)
    : app(appFolder.isEmpty() ? QCoreApplication::applicationDirPath() : appFolder, clock, random, player, modal)
{
    app.setEndProgram([this] { ++endRequests; });
}

QString messageText(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? box->text() : QString();
}

void clickButton(QWidget& parent, const QString& caption)
{
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == caption && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no visible, enabled button \"" + caption + "\""));
}
