/*
 * Fetches one kept match, either the last one in the data folder or a named record, plays it again
 * on the configuration documents and prints the verdicts as text or JSON. Each step needs the
 * result of the one before it, and the first failure ends the command with a message on the error
 * stream.
 */
#include "ReviewCommand.h"

#include <cstdio>

#include "game/GameWorld.h"
#include "game/MatchArchive.h"
#include "game/MatchReview.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/ConfigLoader.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "review: %s\n", message.c_str());
    return 2;
}

}  // namespace

int RunReviewCommand(const ReviewCommand& review, const std::filesystem::path& configDirectory) {
    // Both sides are equal when --last and a FILE are given together (true, true) or neither is
    // (false, false), so just one source gets past this line.
    if (review.last == !review.file.empty()) return Fail("give either --last or a record FILE");

    ReviewedMatch match;
    std::string error;
    if (review.last) {
        const std::filesystem::path folder =
            review.dataDirectory.empty() ? std::filesystem::path(PersistentDataFolder::XdgFolderFromEnvironment())
                                         : std::filesystem::path(review.dataDirectory);
        if (!match_archive::ReadLast(folder, match, error)) return Fail(error);
    } else if (!match_archive::Read(review.file, match, error)) {
        return Fail(error);
    }

    std::vector<engine::ConfigError> configErrors;
    const std::vector<engine::ConfigDocument> documents = LogicOnlyWorldDocuments(configDirectory, configErrors);
    if (!configErrors.empty()) {
        for (const auto& e : configErrors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        return 2;
    }
    ReviewOptions options;
    if (!review.seats.empty() && !ReviewSeatsNamed(review.seats, options.seats))
        return Fail("--seats must be human, partner, opponents or all");
    const MatchReview result = ReviewMatch(documents, match, options);
    if (!result.error.empty()) return Fail(result.error);
    const std::string text = review.json ? ReviewJson(result) + "\n" : ReviewText(result);
    // fputs may only fill the buffer; the flush brings a write error to light before 0 is
    // returned.
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "review: cannot write the review to the standard output\n");
        return 1;
    }
    return 0;
}
