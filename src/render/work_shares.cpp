/*
 * Turns the measured times of past jobs into the split of the next one. tell() folds each job's
 * time per unit of work into m_rates, sharesOf() makes fractions of those rates or of the fixed
 * shares, and split() rounds their running sum to run boundaries.
 */
#include "render/work_shares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quelmora {

void WorkShares::sharesOf(std::span<double> shares) const {
    if (shares.empty()) {
        return;
    }
    // Fixed shares count only for a job of as many parts; for another number the rates decide.
    if (m_fixed.size() == shares.size()) {
        std::copy(m_fixed.begin(), m_fixed.end(), shares.begin());
        return;
    }
    const double equal = 1.0 / static_cast<double>(shares.size());
    if (m_rates.size() != shares.size()) {
        std::fill(shares.begin(), shares.end(), equal);
        return;
    }
    // As much work for each part as takes each as long: the shares go as the inverse rates.
    double speeds = 0.0;
    // tell() leaves m_rates empty or above 0 throughout, so no inverse divides by zero.
    for (const double rate : m_rates) {
        speeds += 1.0 / rate;
    }
    double sum = 0.0;
    for (std::size_t part = 0; part < shares.size(); ++part) {
        // Rates 1 and 4 give 0.8 and 0.2, held to 0.7 and 0.3.
        shares[part] = std::clamp((1.0 / m_rates[part]) / speeds, equal * (1.0 - kMostMoved),
                                  equal * (1.0 + kMostMoved));
        sum += shares[part];
    }
    // The clamp can move the sum off 1.
    for (double& share : shares) {
        share /= sum;
    }
}

void WorkShares::split(std::size_t total, std::span<std::size_t> starts) const {
    const std::size_t parts = starts.size() - 1;
    std::vector<double> shares(parts);
    sharesOf(shares);
    starts.front() = 0;
    double before = 0.0;
    for (std::size_t part = 1; part < parts; ++part) {
        before += shares[part - 1];
        // Rounding the running sum keeps rounding errors from adding up; the clamp keeps the
        // starts from falling back or passing the total.
        starts[part] =
            std::clamp(static_cast<std::size_t>(std::llround(before * static_cast<double>(total))),
                       starts[part - 1], total);
    }
    starts.back() = total;
}

void WorkShares::tellSplit(std::span<const double> took, std::span<const std::size_t> starts) {
    std::vector<double> done(starts.size() - 1);
    for (std::size_t part = 0; part < done.size(); ++part) {
        done[part] = static_cast<double>(starts[part + 1] - starts[part]);
    }
    tell(took, done);
}

void WorkShares::tell(std::span<const double> took, std::span<const double> done) {
    const std::size_t parts = std::min(took.size(), done.size());
    if (m_rates.size() != parts) {
        m_rates.assign(parts, 0.0);  // none known
    }
    double known = 0.0;
    std::size_t knownParts = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        double& kept = m_rates[part];
        if (done[part] > 0.0 && took[part] > 0.0) {
            // Halfway to the new rate, and no more than a step.
            const double rate = took[part] / done[part];
            // Kept 1.0 and measured 3.0 meet at 2.0, held to 1.25; a first measurement is taken
            // whole.
            kept = kept > 0.0 ? std::clamp((kept + rate) / 2.0, kept / kMostStep, kept * kMostStep)
                              : rate;
        }
        if (kept > 0.0) {
            known += kept;
            ++knownParts;
        }
    }
    // Empty rates make sharesOf() deal equal shares.
    if (knownParts == 0) {
        m_rates.clear();
        return;
    }
    // A part with no rate yet goes as fast as the others on the whole.
    for (double& rate : m_rates) {
        if (!(rate > 0.0)) {
            // The mean filled in counts as a kept rate in the next job, so the step limit then
            // applies to it too.
            rate = known / static_cast<double>(knownParts);
        }
    }
}

}  // namespace quelmora
