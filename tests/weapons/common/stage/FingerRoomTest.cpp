#include "drive/hand/Aim.h"
#include "platform/display/Clip.h"
#include "platform/display/DrawList.h"
#include "platform/input/HitTest.h"
#include "shell/WeaponCatalogue.h"
#include "support/GunTest.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace armavox {
namespace {

constexpr Rect wholeStage{0, 0, stageWidth, stageHeight};

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// A fingertip's width in stage units, some 5.5 mm on a six-inch phone.
constexpr double fingertip = 48;

/// Controls that cannot be given a fingertip's room without taking it from a neighbour: at this zoom, the room that
/// the neighbour leaves them.
struct Squeezed {
    std::string_view weapon;
    std::string_view control;
    std::string_view zoom;
    double room;
};

const Squeezed squeezed[]{
    // Two levers share the receiver's side between the grip and the magazine well: four boxes in 131 units. The box
    // of each lever's position is raised whole over its partner; the partner is reached by sliding onto it.
    {"weapon02", "mc_hitbox_Fire", "out", 17.5},
    {"weapon02", "mc_hitbox_Semi", "out", 34.5},
    {"weapon02", "mc_hitbox_Auto", "out", 22.5},
    // Hemmed in by the rate selector's forward box, the trigger below and the charging handle's travel above.
    {"weapon02", "mc_hitbox_Reload", "out", 37.5},
    // The selector's two boxes overlap between the trigger and the magazine release, 93 units for the pair.
    {"weapon07", "mc_hitbox_Semi", "out", 37.5},
    {"weapon07", "mc_hitbox_Auto", "out", 28.5},
    // The safety's forward box lies between the charging handle's travel above, the safety's rear box below and the
    // magazine release ahead: 94 units from the handle to the safety's foot for both of the safety's boxes.
    {"weapon11", "mc_hitbox_Semi", "out", 29.5},
    // The feed cover's own area above and the fire selector and trigger below leave the handle a 44-unit strip.
    {"weapon14", "mc_hitbox_ChargingHandle", "out", 44.5},
    // Not yet mended: the magazine once dropped is cut short where it lies, by the gun or the stage's edge.
    {"weapon09", "mc_Magazine_All", "out", 27.5},
    {"weapon09", "mc_Magazine_All", "in", 0.5},
    {"weapon11", "mc_Magazine_All", "out", 26.5},
};

/// Each cell's squared distance, along one row or column, from the nearest finite cell plus that cell's own value,
/// in place: the lower envelope of the parabolas rooted at the finite cells. The first cell is finite.
void distanceAlong(std::vector<double>& cells) {
    const auto n = static_cast<int>(cells.size());
    std::vector<double> found(cells.size());
    std::vector<int> roots(cells.size());
    std::vector<double> from(cells.size() + 1);
    const double infinity = std::numeric_limits<double>::infinity();
    int hull = 0;
    roots[0] = 0;
    from[0] = -infinity;
    from[1] = infinity;
    const auto crossing = [&](int q, int p) { return ((cells[q] + q * q) - (cells[p] + p * p)) / (2.0 * (q - p)); };
    for (int q = 1; q < n; ++q) {
        if (cells[q] == infinity)
            continue;
        double s = crossing(q, roots[hull]);
        while (hull > 0 && s <= from[hull]) {
            --hull;
            s = crossing(q, roots[hull]);
        }
        ++hull;
        roots[hull] = q;
        from[hull] = s;
        from[hull + 1] = infinity;
    }
    hull = 0;
    for (int q = 0; q < n; ++q) {
        while (from[hull + 1] < q)
            ++hull;
        const int p = roots[hull];
        found[q] = (q - p) * (q - p) + cells[p];
    }
    cells = std::move(found);
}

/// The widest fingertip that lands wholly where a touch goes to the control: the diameter of the largest disc in that
/// part of the stage, found on a grid this fine. A hit box's smaller side, where nothing covers it.
double fingerRoom(Clip& root, const Clip& control, double step) {
    const Rect around = boundsOf(transformed(control.box().corners(), control.toStage()));
    const double left = std::max(0.0, around.x) - step;
    const double top = std::max(0.0, around.y) - step;
    const auto columns = static_cast<int>(std::ceil((std::min(stageWidth, around.x + around.width) - left) / step)) + 2;
    const auto rows = static_cast<int>(std::ceil((std::min(stageHeight, around.y + around.height) - top) / step)) + 2;
    if (columns <= 2 || rows <= 2)
        return 0;

    // Cells that would miss it are at distance 0; the grid's rim always misses.
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> grid(rows, std::vector<double>(columns, 0));
    for (int row = 1; row + 1 < rows; ++row) {
        for (int column = 1; column + 1 < columns; ++column) {
            const Point at{left + column * step, top + row * step};
            if (reaches(root, control, at))
                grid[row][column] = infinity;
        }
    }
    for (auto& row : grid)
        distanceAlong(row);
    double farthest = 0;
    std::vector<double> column(rows);
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y)
            column[y] = grid[y][x];
        distanceAlong(column);
        farthest = std::max(farthest, *std::ranges::max_element(column));
    }
    // The edge lies between the last cell that hits and the first that misses.
    return std::max(0.0, 2 * std::sqrt(farthest) * step - step);
}

/// Measured coarsely, and finely where it comes near a fingertip.
double fingerRoom(Clip& root, const Clip& control) {
    constexpr double coarse = 2;
    constexpr double fine = 0.5;
    const double rough = fingerRoom(root, control, coarse);
    return rough > fingertip + 2 * coarse ? rough : fingerRoom(root, control, fine);
}

void collectControls(const Clip& parent, std::vector<const Clip*>& controls) {
    for (const auto& part : parent.children()) {
        if (!part->shown())
            continue;
        if (part->touched.hasListeners() && canBeTouched(*part))
            controls.push_back(part.get());
        collectControls(*part, controls);
    }
}

/// Every stage, in each state that shows controls of its own.
class FingerRoom : public GunTest, public testing::WithParamInterface<std::size_t> {
protected:
    const CatalogueRow& weapon = WeaponCatalogue::rows()[GetParam()];
    std::vector<std::string> cramped;

    std::string zoomName() { return clip("zoomIn").shown() ? "out" : "in"; }

    bool isSqueezed(const std::string& path, const std::string& zoom, double room) const {
        return std::ranges::any_of(squeezed, [&](const Squeezed& entry) {
            return entry.weapon == weapon.label() && path.ends_with(entry.control) && entry.zoom == zoom &&
                   room >= entry.room - 1;
        });
    }

    void measure(const std::string& state) {
        std::vector<const Clip*> controls;
        collectControls(runtime().root, controls);
        const std::string zoom = zoomName();
        for (const Clip* control : controls) {
            // Whether a control can be reached at all is the placement's business, not the finger's.
            if (!overlaps(boundsOf(transformed(control->box().corners(), control->toStage())), wholeStage))
                continue;
            const double room = fingerRoom(runtime().root, *control);
            std::ostringstream said;
            said << control->path() << " " << state << ", zoomed " << zoom << ": " << std::fixed << std::setprecision(1)
                 << room;
            const std::string line = said.str();
            std::cout << line << "\n";
            if (room < fingertip && !isSqueezed(control->path(), zoom, room))
                cramped.push_back(line);
        }
    }

    /// At both zooms, from the one the stage opens at.
    void measureAtBothZooms(const std::string& state) {
        measure(state);
        run("key search\nwait 0.8");
        measure(state);
        run("key search\nwait 0.8");
    }
};

TEST_P(FingerRoom, EveryControlTakesAFingertipWhereItsNeighboursLeaveRoom) {
    enter(weapon.label());
    measureAtBothZooms("as it opens");
    if (value("gun.mc_hitbox_Reload.exists") == "true") {
        run("tap gun.mc_hitbox_Reload\nwait 0.8");
        measureAtBothZooms("after a tap on the magazine release");
    }
    std::string list;
    for (const std::string& line : cramped)
        list += "\n  " + line;
    EXPECT_TRUE(cramped.empty()) << "Under a fingertip:" << list;
}

INSTANTIATE_TEST_SUITE_P(, FingerRoom, testing::Range<std::size_t>(0, WeaponCatalogue::rows().size()),
                         [](const auto& info) { return std::string(WeaponCatalogue::rows()[info.param].keys.suffix); });

} // namespace
} // namespace armavox
