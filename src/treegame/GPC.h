#pragma once

#include "treegame/LevelPlayingProperties.h"
#include "treegame/SkyStars.h"

namespace spellbough {

/// The game play controller of the tree scene. It owns the play in progress, counts its time and slashes, and passes
/// flowers on to the sky stars. It listens to the scene's trees by itself.
class GPC : public Component {
public:
    /// The last one created.
    static inline Handle<GPC> instance;
    /// The play parked for the next tree scene, whose controller takes it. With none, that plays level 0.
    static std::shared_ptr<LevelPlayingProperties>& initPlayingProperties();

    void addSlice();
    void addFlower(LightAbsorber& flower);
    void removeFlower(LightAbsorber& flower);
    /// Starts the play over without reloading the scene.
    void softResetGame();
    /// Only the first of these two requests in a scene counts.
    void replay();
    void toLevelMenu();
    void gamePreComplete() { playing = false; }
    /// Decides the play's stars and stores them. The level's end calls it at the win, ahead of its closing animation,
    /// which a kill may cut short.
    void awardStars() const;
    /// The trees stand still, their leaves fall and their flowers wither.
    void gameComplete();

    std::shared_ptr<LevelPlayingProperties> playingProperties;
    /// Time, slashes and flowers count only while this is set.
    bool playing = true;
    /// Empty in a scene without any.
    Handle<SkyStars> gameStars;

private:
    void onCreate() override;
    void onUpdate(float dt) override;

    bool touched = false;
};

} // namespace spellbough
