#include "render/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "data/number_text.h"

namespace quelmora {

namespace {

constexpr std::size_t kLongestText = 8;
/// How far outside the bounds a tick may lie and still be drawn: the rounding of the positions.
constexpr double kPositionSlack = 1e-9;
/// Half the narrowest range, relative to the bounds' magnitude, whose ticks are worked out.
constexpr double kNarrowest = 1e-12;

/// A step of the 1-2-5 series: mantissa times ten to the power.
struct Step {
    int mantissa = 1;
    int power = 0;

    [[nodiscard]] Step next() const {
        switch (mantissa) {
            case 1:
                return {2, power};
            case 2:
                return {5, power};
            default:
                return {1, power + 1};
        }
    }
    /// The value of multiple @p k of the step, worked out so that decimals come out as written:
    /// 3 steps of 0.2 are 6 / 10, not 3 * 0.2.
    [[nodiscard]] double multiple(double k) const {
        const double ten = std::pow(10.0, std::abs(power));
        return power < 0 ? (k * mantissa) / ten : (k * mantissa) * ten;
    }
    [[nodiscard]] double size() const { return multiple(1.0); }
};

/// The first and last multiple of @p step between @p low and @p high.
struct Multiples {
    double first = 0.0;
    double last = -1.0;
    [[nodiscard]] double count() const { return last - first + 1.0; }
};

[[nodiscard]] Multiples multiplesOf(Step step, double low, double high) {
    const double size = step.size();
    Multiples found{std::ceil(low / size), std::floor(high / size)};
    // A multiple that the division puts just outside may lie on the bound itself.
    if (step.multiple(found.first - 1.0) >= low) {
        found.first -= 1.0;
    }
    if (step.multiple(found.last + 1.0) <= high) {
        found.last += 1.0;
    }
    return found;
}

/// How many ticks @p multiples give; a step never gives more than twice the most.
[[nodiscard]] int tickCount(const Multiples& multiples) {
    return static_cast<int>(std::clamp(multiples.count(), 0.0, 2.0 * kMostTicks));
}

/// The 1-2-5 step of at least ten to the @p finestPower for @p low..@p high (low below high,
/// both finite): four to six multiples if any step gives them, else the step nearer five.
[[nodiscard]] Step stepFor(double low, double high, int finestPower) {
    const double half = (high * 0.5) - (low * 0.5);
    // A tenth of the step that would give about twelve multiples: finer than any it returns.
    Step step{1, static_cast<int>(std::floor(std::log10(half / kMostTicks))) - 1};
    std::optional<std::pair<Step, double>> finer;
    while (true) {
        if (step.power >= finestPower) {
            const double count = multiplesOf(step, low, high).count();
            if (count <= kMostTicks) {
                if (count >= kFewestTicks || !finer) {
                    return step;
                }
                return (finer->second - kMostTicks) < (kFewestTicks - count) ? finer->first : step;
            }
            finer = std::pair{step, count};
        }
        step = step.next();
    }
}

/// Below this, ticks are not worked out: the powers of ten of their steps would not be doubles.
constexpr int kFinestPower = -300;

[[nodiscard]] std::vector<AxisTick> linearTicks(const AxisScale& scale, double low, double high,
                                                int finestPower) {
    const Step step = stepFor(low, high, finestPower);
    const Multiples multiples = multiplesOf(step, low, high);
    std::vector<AxisTick> ticks;
    for (int i = 0; i < tickCount(multiples); ++i) {
        const double k = multiples.first + i;
        // A product of zero may carry a sign; the axis names it 0.
        const double value = step.multiple(k) + 0.0;
        ticks.push_back({value, scale.normalised(value), tickText(value)});
    }
    return ticks;
}

[[nodiscard]] std::vector<AxisTick> logarithmicTicks(const AxisScale& scale) {
    const AxisScale placed = scale.placed();
    const double low = std::ceil(placed.minimum - kPositionSlack);
    const double high = std::floor(placed.maximum + kPositionSlack);
    if (high - low + 1.0 < 2.0) {
        return linearTicks(scale, scale.minimum, scale.maximum, kFinestPower);
    }
    // Whole decades: steps of 1, 2, 5, 10... powers, never a fraction of one.
    const Step step = stepFor(low, high, 0);
    const Multiples multiples = multiplesOf(step, low, high);
    std::vector<AxisTick> ticks;
    for (int i = 0; i < tickCount(multiples); ++i) {
        const double k = multiples.first + i;
        const double power = step.multiple(k);
        const double value = std::pow(10.0, power);
        ticks.push_back({value, placed.normalised(power), tickText(value)});
    }
    return ticks;
}

}  // namespace

std::vector<AxisTick> axisTicks(const AxisScale& scale) {
    const AxisScale placed = scale.placed();
    if (!std::isfinite(placed.minimum) || !std::isfinite(placed.maximum) ||
        placed.minimum > placed.maximum) {
        return {};
    }
    // Bounds too close for their multiples to be told apart in doubles read as one value.
    const double half = (placed.maximum * 0.5) - (placed.minimum * 0.5);
    const double magnitude = std::max(std::abs(placed.minimum), std::abs(placed.maximum));
    if (!(half > 1e-290) || half < magnitude * kNarrowest) {
        return {{scale.minimum, 0.5, tickText(scale.minimum)}};
    }
    std::vector<AxisTick> ticks =
        scale.logarithmic ? logarithmicTicks(scale)
                          : linearTicks(scale, scale.minimum, scale.maximum, kFinestPower);
    // A multiple that rounding puts beyond a bound is not shown.
    std::erase_if(ticks, [](const AxisTick& tick) {
        return !(tick.position >= -kPositionSlack && tick.position <= 1.0 + kPositionSlack);
    });
    return ticks;
}

std::string tickText(double value) {
    std::string text = numberText(value);
    if (text.size() <= kLongestText || text.find('E') != std::string::npos) {
        return text;
    }
    // The exponent form of the number text: a mantissa of up to 15 digits without trailing zeros.
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.14E", value);
    std::string written(buffer.data());
    const std::size_t exponent = written.find('E');
    std::string mantissa = written.substr(0, exponent);
    while (mantissa.ends_with('0')) {
        mantissa.pop_back();
    }
    if (mantissa.ends_with('.')) {
        mantissa.pop_back();
    }
    return mantissa + written.substr(exponent);
}

}  // namespace quelmora
