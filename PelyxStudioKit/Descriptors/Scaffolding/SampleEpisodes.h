#pragma once

// Six fictitious podcast episodes for list scenes. Titles and show names are looked up in the
// studio's texts (their keys are the English texts); lengths are shown as written.

#include <string>
#include <vector>

struct SampleEpisode {
    std::string title;
    std::string show;
    std::string length;

    friend bool operator==(const SampleEpisode&, const SampleEpisode&) = default;
};

std::vector<SampleEpisode> sampleEpisodes();
