#pragma once

#include "Table.h"

#include <deque>
#include <optional>
#include <string>

namespace armavox {

/// An upper limit, and the worst figure that has been held against it.
struct Target {
    std::string what;
    double limit = 0;
    int decimals = 0;
    std::optional<double> worst;
    std::string where;

    /// The figure as a table shows it: in bold if it misses.
    std::string judge(double figure, const std::string& name) {
        if (!worst || figure > *worst) {
            worst = figure;
            where = name;
        }
        return figure <= limit ? fixed(figure, decimals) : "**" + fixed(figure, decimals) + "**";
    }
};

/// Every target of a run, for the table that sums it up.
class Targets {
public:
    Target& add(std::string what, double limit, int decimals) {
        return targets_.emplace_back(Target{std::move(what), limit, decimals});
    }

    /// Those that nothing was held against are left out.
    void report() const {
        const Table table({"Target", "at most", "worst", "where", "met"});
        for (const auto& [what, limit, decimals, worst, where] : targets_)
            if (worst)
                table.addRow(
                    {what, fixed(limit, decimals), fixed(*worst, decimals), where, *worst <= limit ? "yes" : "**no**"});
    }

private:
    std::deque<Target> targets_;
};

} // namespace armavox
