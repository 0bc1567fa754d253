/*
 * Hypergeometric draw odds in double arithmetic, each function built on the one above it.
 */
#include "tippkaro/ai/valoszinuseg.h"

#include <cmath>

namespace tippkaro {

double Binom(int n, int k) {
    if (k < 1) return 1;
    double szorzat = 1;
    double faktorialis = 1;
    for (int i = 1; i <= k; ++i) {
        szorzat *= n - k + i;
        faktorialis *= i;
    }
    if (szorzat == 0) return 0;
    return std::round(szorzat / faktorialis);
}

double HiperGeom(int a, int b, int n, int i) {
    return Binom(a, i) * Binom(b, n - i) / Binom(a + b, n);
}

double LegalabbEgy(int a, int b, int n) {
    if (n == 0 || a <= 0) return 0;
    double osszeg = 0;
    for (int i = 1; i <= n; ++i) {
        // Skips splits a group cannot supply: with a = 2, b = 3, n = 3 only i = 1 and 2 count. For
        // n above a + b nothing is summed, so HiperGeom never divides by 0.
        if (i <= a && n - i <= b) osszeg += HiperGeom(a, b, n, i);
    }
    return osszeg;
}

}  // namespace tippkaro
