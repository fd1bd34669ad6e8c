#pragma once

#include <QChar>

// The two byte encodings of the program's RTF labels. Every label byte is
// turned into Unicode here and nowhere else.

// Windows-1252, the code page the labels are stored in.
QChar DecodeWindows1252(unsigned char byte);

// The Symbol font's own encoding (Adobe Symbol): in text set in that font the
// byte "s" means σ and "Æ" the diameter sign ∅. Bytes the encoding leaves
// undefined give U+FFFD.
QChar DecodeSymbolFont(unsigned char byte);
