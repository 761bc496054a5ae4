// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JigsawPieces.h"

#include <QFrame>
#include <QImage>
#include <array>

// The picture area of "Rompecabezas": the word's picture at its natural size
// under the twelve green covers, the outlines of the open pieces, the lines
// of the whole jigsaw, and over everything the white blind that slides down
// to show it.
//
// The picture and the layers over it are drawn as one image in the screen's
// own pixels: laid over each other as separate widgets at a scale such as
// 1.5, each would be rounded to the screen's pixels its own way, and slivers
// of the picture would show along the covers' edges.
class JigsawPicture : public QFrame {
    Q_OBJECT
public:
    explicit JigsawPicture(QWidget* parent);

    QWidget* Picture2 = nullptr;  // the blind

    // The word's picture under the layers; a null image for none.
    void setPicture(const QImage& picture);
    void clear() { setPicture({}); }

    // Every piece covered, no line shown.
    void coverAll();
    // Takes piece i's cover off and draws its outline.
    void openPiece(int i);
    bool isCovered(int i) const { return Cover[i]; }      // shows its green cover
    bool outlineShown(int i) const { return Piece[i]; }   // shows its black outline
    bool linesShown() const { return Jigsaw; }            // the whole jigsaw's lines
    // All covers off, the jigsaw's lines over the whole picture.
    void showWholePicture();

    // The blind over the whole area, or two pixels lower each step;
    // blindLowered() says when it is out of the way.
    void raiseBlind();
    void lowerBlindStep();
    bool blindLowered() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws everything again at the next paint.
    void changed();
    QImage composed() const;

    QImage picture_;
    std::array<bool, PieceCount> Cover{};  // each piece's green cover shows
    std::array<bool, PieceCount> Piece{};  // each open piece's outline shows
    bool Jigsaw = false;                   // the lines of all twelve pieces show
    QImage shown_;                         // all of it, as last composed
    int blindTop_ = 0;                     // the blind's top edge, which Picture2 only shows
};
