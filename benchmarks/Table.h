#pragma once

#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

namespace armavox {

inline std::string fixed(double number, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

/// A Markdown table that is printed row by row, as the results come in. The first column names the row.
class Table {
public:
    explicit Table(const std::vector<std::string>& headings) {
        std::vector<std::string> rules;
        for (const std::string& heading : headings) {
            widths_.push_back(std::max(heading.size(), widths_.empty() ? nameWidth : figureWidth));
            rules.push_back(std::string(widths_.back() - 1, '-') + (rules.empty() ? '-' : ':'));
        }
        std::cout << '\n';
        addRow(headings);
        addRow(rules);
    }

    void addRow(const std::vector<std::string>& cells) const {
        for (std::size_t column = 0; column < cells.size(); ++column)
            std::cout << "| " << (column == 0 ? std::left : std::right) << std::setw(widths_.at(column))
                      << cells[column] << ' ';
        std::cout << '|' << std::endl;
    }

private:
    static constexpr std::size_t nameWidth = 36;
    static constexpr std::size_t figureWidth = 7;

    std::vector<std::size_t> widths_;
};

} // namespace armavox
