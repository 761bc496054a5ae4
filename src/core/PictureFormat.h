// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIODevice;
class QImageReader;

// Has `reader` read the picture on `device` in the format its first bytes
// show, whatever the file's name says (a ".jpg" that is really a BMP still
// loads). JPEG, PNG, BMP and GIF are told apart here, so that only their own
// decoder is asked: left to find the format, Qt would load every picture
// format it has to ask each in turn. Others are still found by Qt.
void readFormatFromContent(QImageReader& reader, QIODevice& device);
