#include "SelectRadio.h"

namespace shell {

std::span<const SelectRadioItem> selectRadioItems() {
    static constexpr SelectRadioItem kItems[] = {
        {"m_mqb744", "KLX-&84, KLX-11, KLX-780, KLX-780B, KLX-248", "1"},
        {"m_644", "KLX-&644", "2"},
        {"m_664", "KLX-66&4", "3"},
        {"m_661", "KLX-66&1", "5"},
        {"m_684", "KL&X-684", "6"},
        {"m_684rnq", "KLX-684R&NQ", "7"},
        {"m_611", "K&LX-611", "8"},
        {"m_54", "HVN-&54", "4"},
        {"m_3844", "WORV-&3844, WORV-5944, WORV-5844", "9"},
    };
    return kItems;
}

} // namespace shell
