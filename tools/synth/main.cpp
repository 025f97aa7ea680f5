/*
 * Command line tool that renders score files into wave files in one folder. It parses all scores
 * before rendering the first, so a mistake in a score stops the run before a sound is written.
 * Exceptions from parsing and from the jobs reach one handler, which prints them and returns 1.
 */
#include "ScoreReader.h"
#include "Synthesiser.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <iostream>

using namespace ombrix;

namespace {

std::vector<synth::Score> readScores(const std::vector<std::string>& files)
{
    synth::ScoreReader reader;
    std::vector<synth::Score> scores;
    for (const std::string& file : files) {
        std::ifstream input(file);
        if (!input)
            throw std::runtime_error("cannot read " + file);
        std::ranges::move(reader.read(input, file), std::back_inserter(scores));
    }
    return scores;
}

void bake(const synth::Score& score, const std::filesystem::path& folder)
{
    synth::writeWave(synth::synthesise(score), folder / (score.name + ".wav"));
}

}

int main(int argc, char** argv)
try {
    if (argc < 3)
        throw std::runtime_error("usage: ombrix-synth OUTPUT_FOLDER SCORE_FILE...");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    // A music takes as long as all effects together, so each gets a thread.
    std::vector<std::future<void>> jobs;
    // `std::async` copies the score and the folder, which matters because the jobs outlive this
    // vector of scores.
    for (const synth::Score& score : readScores({ argv + 2, argv + argc }))
        jobs.push_back(std::async(score.loops ? std::launch::async : std::launch::deferred, bake, score, folder));
    // `get` runs the deferred jobs here, one after the other, and rethrows what a job threw.
    for (auto& job : jobs)
        job.get();
} catch (const std::exception& error) {
    std::cerr << "ombrix-synth: " << error.what() << '\n';
    return 1;
}
