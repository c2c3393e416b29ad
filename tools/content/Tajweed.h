#pragma once
// Tajweed classes by rule from the diacritised text, read continuously inside one ayah with a
// stop at its end. Classes: 1 madd 2-4-6, 2 madd 4-5, 3 madd 6, 4 idgham bighunnah (also ghunnah
// musyaddadah: no class has the ghunnah colour), 5 idgham bilaghunnah, 6 ikhfa, 7 iqlab,
// 8 qalqalah, 9 madd 2. Hamzat wasl, lam shamsiyah and silent letters stay 0.

#include "tools/content/Letters.h"

namespace content {

void classifyTajweed(Ayah& ayah);

}  // namespace content
