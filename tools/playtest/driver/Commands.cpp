/*
 * Turns one line of text into calls on the Driver and a JSON answer. execute() wraps the line in
 * Arguments, and run() reads the command's name and lets the chosen branch take its own arguments
 * from the same stream, so they must be read in the order they are written. A DriverError becomes
 * an answer with "ok" false, while other exceptions pass through to the caller.
 */
#include "driver/Commands.h"

#include "core/ObjectTag.h"
#include "tree/Tree.h"

#include <sstream>

namespace spellbough {
namespace {

/// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : in_(line) {}

    template <class T>
    T next(const char* what) {
        T value{};
        if (!(in_ >> value)) throw DriverError(std::string("expected ") + what);
        return value;
    }
    // The braces guarantee that X is read before Y; as arguments of an ordinary function call the
    // two reads could happen in either order.
    Vec2 point() { return {next<float>("X"), next<float>("Y")}; }
    // Nothing left on the line means the mouse. Something left that is not a number is an error,
    // not a mouse event.
    std::optional<int> finger() {
        if ((in_ >> std::ws).eof()) return std::nullopt;
        return next<int>("FINGER");
    }
    // Takes the remainder with its inner spaces, so "tap Play Again" names the button "Play
    // Again". Trailing blanks go, including the carriage return of a Windows line ending. An empty
    // remainder throws.
    std::string rest(const char* what) {
        std::string text;
        if (!std::getline(in_ >> std::ws, text)) throw DriverError(std::string("expected ") + what);
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream in_;
};

Json describe(const std::vector<Driver::Seen>& things, const char* nameKey) {
    Json list = Json::array();
    for (const auto& [name, rect] : things) {
        // The answer holds x, y, width and height, each rounded by itself. A left edge of 10.4
        // with a width of 20.4 gives 10 and 20, although the right edge at 30.8 would round to 31.
        const glm::ivec4 box = glm::round(glm::vec4(rect.min, rect.size()));
        list.push_back({{nameKey, name}, {"rect", {box.x, box.y, box.z, box.w}}});
    }
    return list;
}

Json describeTrees() {
    Json list = Json::array();
    for (const Tree* tree : engine().findAll<Tree>()) {
        const auto tiles =
            tree->getBoughTiles([](const BoughTile& tile) { return tile.tileAlive && tile.tileAvailable; });
        list.push_back(
            {{"mass", tree->mass()}, {"budget", tree->clampMass}, {"height", tree->height()}, {"tiles", tiles.size()}});
    }
    return list;
}

// Taking the sounds also clears them, so a second look straight after the first reports none. The
// keys "level", "canSwipe" and "wheel" are left out when the driver has no level.
void look(Driver& driver, Json& answer) {
    answer["scene"] = driver.scene();
    answer["texts"] = describe(driver.texts(), "text");
    answer["buttons"] = describe(driver.buttons(), "name");
    answer["sounds"] = driver.takeSounds();
    if (const auto level = driver.level()) {
        answer["level"] = *level;
        answer["canSwipe"] = driver.canSwipe();
        answer["wheel"] = Json::array();
        for (const auto& [letter, point, place] : driver.tiles()) {
            answer["wheel"].push_back({{"letter", letter}, {"point", {point.x, point.y}}, {"place", place}});
        }
    }
    if (driver.scene() == ObjectTag::SceneKnowlegest) answer["trees"] = describeTrees();
}

void put(Driver& driver, Arguments& arguments) {
    const auto key = arguments.next<std::string>("KEY");
    // With exceptions turned off, bad input yields a discarded value, which becomes a DriverError
    // here and does not end the session. A string must come in quotes to be JSON.
    const Json value = Json::parse(arguments.rest("JSON"), nullptr, false);
    if (value.is_discarded()) throw DriverError("the value is not JSON");
    driver.put(key, value);
}

// Words beyond those that a command reads are ignored. "get" is handled last, after any other name
// has been refused.
void run(Driver& driver, Arguments& arguments, Json& answer) {
    const auto command = arguments.next<std::string>("a command");
    if (command == "wait") return driver.wait(arguments.next<float>("SECONDS"));
    if (command == "down" || command == "move") {
        // The point is read before the optional finger, as in "down 100 200 1".
        const Vec2 point = arguments.point();
        return command == "down" ? driver.down(point, arguments.finger()) : driver.move(point, arguments.finger());
    }
    if (command == "up") return driver.up(arguments.finger());
    if (command == "tap") return driver.tap(arguments.rest("NAME"));
    if (command == "swipe") return driver.swipe(arguments.rest("WORD"));
    if (command == "look") return look(driver, answer);
    if (command == "shot") return driver.shot(arguments.rest("FILE.png"));
    if (command == "put") return put(driver, arguments);
    if (command == "clock") return driver.moveClock(arguments.next<double>("SECONDS"));
    if (command == "restart") return driver.restart();
    if (command == "minimise") return driver.minimise();
    if (command == "restore") return driver.restore();
    if (command != "get") throw DriverError("unknown command " + command);
    answer["value"] = driver.get(arguments.rest("KEY"));
}

} // namespace

Json execute(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        run(driver, arguments, answer);
    } catch (const DriverError& error) {
        // A fresh object is returned, so whatever the command had already put into the answer is
        // dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
    return answer;
}

} // namespace spellbough
