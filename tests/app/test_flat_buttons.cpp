// SPDX-License-Identifier: GPL-3.0-or-later
// The flat buttons look, pixel for pixel, as they did when each carried a
// style sheet of its own (kept here as the fixture): the raised edge, the
// edge sunk while pressed, darkened with the focus, and grey text when the
// button cannot be pressed.
#include "app/Look.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// The style sheet every flat button once carried.
QString formerStyleSheet(const QColor& face)
{
    return QStringLiteral("QPushButton { background: %1; color: black; border: 2px outset %2; }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:disabled { color: #808080; }"
                          "QPushButton:focus { outline: none; border-color: %3; }")
        .arg(face.name(), face.lighter(115).name(), face.darker(150).name());
}

enum class State { Plain, Pressed, Focused, Disabled };

}  // namespace

class TestFlatButtons : public QObject {
    Q_OBJECT
private slots:
    void drawnAsBefore_data();
    void drawnAsBefore();
};

void TestFlatButtons::drawnAsBefore_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<int>("stateNumber");
    const std::pair<const char*, QColor> faces[] = {
        {"bar", BarButtonColour}, {"red", QColor(0xFF, 0x00, 0x00)}, {"dialog", DialogColour}};
    const std::pair<const char*, State> states[] = {
        {"plain", State::Plain}, {"pressed", State::Pressed}, {"focused", State::Focused}, {"disabled", State::Disabled}};
    for (const auto& [faceName, face] : faces)
        for (const auto& [stateName, state] : states)
            QTest::addRow("%s, %s", faceName, stateName) << face << int(state);
}

void TestFlatButtons::drawnAsBefore()
{
    QFETCH(QColor, face);
    QFETCH(int, stateNumber);
    const auto state = State(stateNumber);
    QWidget window;
    window.resize(400, 100);
    const QFont font = comicFont(14.25);
    QPushButton* flat = makeFlatButton(&window, "Comenzar", face, 10, 10, 125, 41, font);
    auto* former = new QPushButton("Comenzar", &window);
    former->setGeometry(200, 10, 125, 41);
    former->setFont(font);
    former->setStyleSheet(formerStyleSheet(face));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto grabbed = [&](QPushButton* button) {
        button->clearFocus();  // the window gives the first button the focus
        switch (state) {
        case State::Plain: break;
        case State::Pressed: button->setDown(true); break;
        case State::Focused: button->setFocus(); break;
        case State::Disabled: button->setEnabled(false); break;
        }
        const QImage picture = button->grab().toImage();
        button->setDown(false);
        return picture;
    };
    QCOMPARE(grabbed(flat), grabbed(former));
}

QTEST_MAIN(TestFlatButtons)
#include "test_flat_buttons.moc"
