#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// A typewriter ("Amin" is animation) for the Text on its node. Characters still to come are shown as blanks, and the
/// Text is laid out as the whole text, so every typed character appears where it will stay.
class TextAminRunWord : public Component {
public:
    /// What is typed. Enabling takes it from the Text; assign it afterwards to type something else.
    std::string ORIGINAL_TEXT;
    bool LaunchOnStart = true;

    void StartTypewriter();
    /// Shows the whole text within two steps.
    void SkipTypewriter();

private:
    void onEnable() override;
    void onUpdate(float dt) override;
    /// One step of the typing; there is nothing random about it.
    Sequence MakeRandomText();
    Sequence MakeRandomTextWithNewLine();
    /// Puts the line breaks that are still to be typed among the blanks.
    std::string InsertNewLine(std::string shown);
    Sequence showStep(std::string shown);

    /// A step is due at the next update.
    bool start_ = false;
    int characterIndex_ = 0;
    /// The character positions of the line breaks.
    std::vector<int> n_l_list;
};

} // namespace spellbough
