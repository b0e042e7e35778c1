#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

namespace quelmora {

/// How a job that is split over threads shares its work out, kept from one job to the next: a
/// part whose work took longer than the others' in the jobs before is given less of it, so that
/// the parts end at about the same time. For work whose result does not depend on where it is
/// split: the shares move how long a job takes, never what it gives.
class WorkShares {
public:
    /// Each share lies within this fraction of an equal one either way.
    static constexpr double kMostMoved = 0.4;
    /// A job moves each part's time per unit of work halfway to the one it measured, and by at
    /// most this factor either way, so that a part held up once (the system ran something else)
    /// moves the shares little.
    static constexpr double kMostStep = 1.25;

    /// Writes into @p shares the shares of the work for a job of shares.size() parts, adding up
    /// to 1: equal until the times of a job of as many parts are told, and after a job of
    /// another number of parts.
    void sharesOf(std::span<double> shares) const;
    /// Splits @p total units of work into starts.size() - 1 runs (at least 1) by the shares:
    /// run p from starts[p] to starts[p + 1] - 1, the first from 0 and the last to @p total.
    void split(std::size_t total, std::span<std::size_t> starts) const;

    /// Fixes the shares of a job of shares.size() parts to @p shares (at least 0, adding up to
    /// 1), whatever the times told; empty lets the times tell again. For comparing splits.
    void fix(std::span<const double> shares) { m_fixed.assign(shares.begin(), shares.end()); }

    /// Tells how long each part of the last job took (@p took, in any unit of time) for how
    /// much work (@p done, in the unit of the shares); a part that did none, or took no time,
    /// tells nothing.
    void tell(std::span<const double> took, std::span<const double> done);
    /// tell() for a job split by split() at @p starts: each part did its run.
    void tellSplit(std::span<const double> took, std::span<const std::size_t> starts);

private:
    /// Per part: its time per unit of work, over the jobs told.
    std::vector<double> m_rates;
    std::vector<double> m_fixed;
};

/// The seconds from @p started to now, as a part of a job times itself for WorkShares.
[[nodiscard]] inline double secondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace quelmora
