// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JigsawPieces.h"

#include <QLabel>
#include <array>

// The picture area of "Rompecabezas": the word's picture at its natural size
// under the twelve green covers, the outlines of the open pieces, the lines
// of the whole jigsaw, and over everything the white blind that slides down
// to show it.
class JigsawPicture : public QLabel {
    Q_OBJECT
public:
    explicit JigsawPicture(QWidget* parent);

    std::array<QLabel*, PieceCount> Cover{};  // each piece in green
    std::array<QLabel*, PieceCount> Piece{};  // each open piece's outline
    QLabel* Jigsaw = nullptr;                 // the lines of all twelve pieces
    QWidget* Picture2 = nullptr;              // the blind

    // Every piece covered, no line shown.
    void coverAll();
    // Takes piece i's cover off and draws its outline.
    void openPiece(int i);
    bool isCovered(int i) const;  // shows its green cover
    // All covers off, the jigsaw's lines over the whole picture.
    void showWholePicture();

    // The blind over the whole area, or two pixels lower each step;
    // blindLowered() says when it is out of the way.
    void raiseBlind();
    void lowerBlindStep();
    bool blindLowered() const;

private:
    int blindTop_ = 0;  // the blind's top edge, which Picture2 only shows
};
