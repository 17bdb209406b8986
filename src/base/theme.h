#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRect>

class QPainter;

// The program's colours, by what they mark, and the background of the
// launcher and the application menus: every screen, picture and printed
// guide takes its colours from here, so the whole program looks as one.
namespace Theme {

// Deep blue: titles, captions and most command pictures.
inline constexpr QColor title(0x0D, 0x47, 0xA1);
// Blue of the program's own badge and of information commands.
inline constexpr QColor brand(0x15, 0x65, 0xC0);
// Red: leaving a screen, and the PDF commands.
inline constexpr QColor exit(0xC6, 0x28, 0x28);
// Green: printing, spreadsheets and "today".
inline constexpr QColor print(0x2E, 0x7D, 0x32);
// Grey: imports and settings, commands used now and then.
inline constexpr QColor secondary(0x75, 0x75, 0x75);
// Dark red: warnings within a dialog's text, the marks of a field that a
// list fills.
inline constexpr QColor warning(0xB0, 0x00, 0x20);
// Crimson: the headings of lists and of the guide's chapters.
inline constexpr QColor heading(0xDC, 0x14, 0x3C);
// Yellow: the ground behind the entry field that has the focus.
inline constexpr QColor focusGround(0xFF, 0xE0, 0x00);
// Amber: the mark around the button that has the focus (entry fields show
// theirs on the focusGround yellow).
inline constexpr QColor focusMark(0xFF, 0x8F, 0x00);
// The pale ground of an editor's panels.
inline constexpr QColor panel(0xF4, 0xF8, 0xFD);
// The pale yellow ground of a status line that reports what a screen did.
inline constexpr QColor statusLine(0xFF, 0xFD, 0xE7);

// A colour as a style sheet or an HTML page writes it ("#0d47a1").
QString css(const QColor &color);

// The background of the launcher and the application menus: light blue at
// the top fading to white at the bottom of 'area'.
QLinearGradient background(const QRect &area);
// Fills 'area' with that background.
void paintBackground(QPainter &painter, const QRect &area);

} // namespace Theme
