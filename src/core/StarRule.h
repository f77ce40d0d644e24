#pragma once

#include <string>

namespace Zephyrtiles {

// How well a won level was played, as the win panel's accuracy and stars show it. A level won
// without help scores 100; each purchase (more hammer uses, more deals, a tip) costs a good deal,
// and bins and hammer strikes cost a little each once the first few are spent. The finish lights
// a star for each third of the score passed: above 0, above 33 and above 66.
class StarRule {
public:
    // What a level's play leaned on.
    struct Play {
        int purchases = 0;  // hammer and deal purchases and tips bought
        int strikes = 0;    // hammer uses
        int bins = 0;       // cards thrown in the bin
    };

    static constexpr int kPurchaseCost = 35;
    static constexpr int kFreeSlips = 2;  // bins and strikes together that cost nothing
    static constexpr int kSlipCost = 20;

    // The score from 0 to 100, a percentage.
    static int Accuracy(Play play);
    // The stars the score lights, 1 to 3: a won level always has its first.
    static int Stars(int accuracy);
    // The line under the stars: what the score counted, e.g. "Bought: 1   Binned or struck: 3".
    static std::string Line(Play play);
};

}  // namespace Zephyrtiles
