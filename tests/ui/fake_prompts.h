#pragma once
// A scripted stand-in for the message and input boxes: records every box and
// answers input boxes from a queue (the default when the queue is empty, as
// Cancel would).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "qlr_prompts.h"

// The tests speak the program's own names.
using namespace qlr;

struct TShownMessage {
    std::string Caption;
    std::string Text;
    TMessageKind Kind;
};

struct TShownInput {
    std::string Caption;
    std::string Prompt;
    std::string Default;
    std::vector<std::string> Completions;
};

class TFakePrompts final : public TPrompts {
public:
    std::vector<TShownMessage> Messages;
    std::vector<TShownInput> Inputs;
    std::deque<std::string> Answers; // next input box answers; empty queue = Cancel

    void Message(const std::string& Caption, const std::string& Text, TMessageKind Kind) override
    {
        Messages.push_back({Caption, Text, Kind});
    }
    std::string Input(const std::string& Caption, const std::string& Prompt, const std::string& Default,
                      const std::vector<std::string>& Completions) override
    {
        Inputs.push_back({Caption, Prompt, Default, Completions});
        if (Answers.empty()) return Default;
        std::string Answer = Answers.front();
        Answers.pop_front();
        return Answer;
    }
};

// Installs a fake for the lifetime of the object and restores the previous prompts.
class TScopedFakePrompts {
public:
    TScopedFakePrompts()
    {
        auto Owned = std::make_unique<TFakePrompts>();
        Fake = Owned.get();
        Previous = SetPrompts(std::move(Owned));
    }
    ~TScopedFakePrompts() { SetPrompts(std::move(Previous)); }
    TFakePrompts* operator->() const { return Fake; }
    TFakePrompts& operator*() const { return *Fake; }

private:
    TFakePrompts* Fake = nullptr;
    std::unique_ptr<TPrompts> Previous;
};
