#pragma once

#include <string_view>

#include <QRectF>

class QPainter;

namespace tippkaro {

// The card pictures, drawn as shapes so that they stay sharp at any scale. Rank and suit sit in the
// top-left corner, the part that overlapping cards leave in view.
void LapRajzol(QPainter& festo, const QRectF& hely, std::string_view kod);
void HatlapRajzol(QPainter& festo, const QRectF& hely);
// Suit 0-3: clubs, diamonds, hearts, spades, filling the square.
void SzinRajzol(QPainter& festo, const QRectF& negyzet, int szin);
// The dealer's mark.
void OsztoJelRajzol(QPainter& festo, const QRectF& hely);

}  // namespace tippkaro
