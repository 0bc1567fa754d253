#pragma once

namespace tippkaro {

// n!/(k!(n-k)!) as the product n-k+1 ... n over k!, rounded; 1 for k < 1, 0 when the product
// holds a 0.
double Binom(int n, int k);
// Chance that exactly i of n cards drawn from a dangerous and b harmless cards are dangerous.
double HiperGeom(int a, int b, int n, int i);
// Chance that at least one of the n drawn cards is dangerous; 0 when n = 0 or a <= 0.
double LegalabbEgy(int a, int b, int n);

}  // namespace tippkaro
