#pragma once
// The saved tally of the coin flip: how often each side came up, kept in its own
// save file across launches.
#include "foundation/oxbe/serializable.h"

#include <string_view>

class CoinData : public Oxbe::Serializable<CoinData> {
public:
    static std::string_view TypeFullName() { return "CoinData"; }
    // A count above this is taken as a damaged file and held here.
    static constexpr int kMaxCount = 99999999;

    int coin0 = 0;
    int coin1 = 0;

    // The record opened from its file, with counts outside 0..kMaxCount brought
    // back into range (a log line says so).
    static CoinData& Loaded();
    // Adds one to a side's count (within the range) and writes the file at once.
    void Count(int side);

protected:
    void VisitFields(Oxbe::Fields& f) override {
        f.Field("coin0", coin0);
        f.Field("coin1", coin1);
    }
};
