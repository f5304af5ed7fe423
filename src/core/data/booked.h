#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nm {

class DataManager;
class DataManagerBase;
class Playtest;
class RacePurse;
class StoreScreen;
struct Catalogues;
struct Prize;
struct PlayerModel;
struct LevelResult;
struct LevelResultDatas;
class UserPlayResult;

// The right to change the player's balances and a race's progress. Only these may make one: the race's purse, the
// garage store's payment, paying a prize, the data manager's own operations, the save's reading and repair, and the
// playtest driver, which sets a record up as a script's `set` does. Everyone else reads.
class Booking {
private:
    Booking() = default;

    friend DataManager;
    friend DataManagerBase;
    friend Playtest;
    friend RacePurse;
    friend StoreScreen;
    friend void Pay(const Prize& prize);
    friend PlayerModel DecodeSave(std::string_view bytes);
    friend void RestoreAndRepair(PlayerModel& player, Catalogues& catalogues, const std::vector<std::string>& words);
};

// A saved value that anyone may read as a `Type` and only a holder of a Booking may change. The records that hold
// such values are assigned whole only by those who own them.
template <class Type>
class Booked {
public:
    Booked() = default;
    Booked(Type value) : value_(value) {}  // so that a record's default reads as a plain one
    Booked(const Booked&) = default;
    Booked(Booked&&) noexcept = default;
    ~Booked() = default;

    operator Type() const { return value_; }  // read as the value it holds
    Type value() const { return value_; }     // a copy, so that no cast writes through it

    // For the holder of the right, to change as a plain value.
    Type& Edit(Booking /*right*/) { return value_; }
    void Set(Type value, Booking /*right*/) { value_ = value; }

private:
    friend PlayerModel;
    friend LevelResult;
    friend LevelResultDatas;
    friend UserPlayResult;

    Booked& operator=(const Booked&) = default;
    Booked& operator=(Booked&&) noexcept = default;

    Type value_{};
};

template <class Type>
inline constexpr bool IsBooked = false;

template <class Type>
inline constexpr bool IsBooked<Booked<Type>> = true;

}  // namespace nm
