#pragma once

#include <QByteArray>

class CVectorPicture;

// Writes a picture as an SVG Tiny 1.2 document in millimetres: the viewBox is
// the design frame, width and height carry the unit. Numbers are printed with
// a fixed number of decimals, so equal pictures give equal bytes.
QByteArray WriteSvg(const CVectorPicture& picture);
