#pragma once

#include <type_traits>

class TPropertyTable;

// The declarations every published class would otherwise repeat by hand.
// Each goes in the public part of the class body.

// A class with a table of published properties of its own: the table is
// defined in the class's source as `const TPropertyTable &X::Properties()`,
// and any object reaches it through properties().
#define QUANDREL_PROPERTY_TABLE                                                                                    \
    static const TPropertyTable &Properties();                                                                     \
    const TPropertyTable &properties() const override { return Properties(); }

// A design object kind a design file may name. The stored name is the C++
// class name, so the two can never drift apart; the check catches a
// declaration copied into another class unchanged.
#define QUANDREL_CLASS_NAME(Class)                                                                                 \
    static constexpr const char *StaticClassName = #Class;                                                         \
    const char *ClassName() const override                                                                         \
    {                                                                                                              \
        static_assert(std::is_same_v<std::decay_t<decltype(*this)>, Class>, "class name of another class");        \
        return StaticClassName;                                                                                    \
    }

// A kind with a property table of its own. A kind that is stored under a
// name of its own but publishes exactly its base's properties declares only
// QUANDREL_CLASS_NAME.
#define QUANDREL_KIND(Class)                                                                                       \
    QUANDREL_CLASS_NAME(Class)                                                                                     \
    QUANDREL_PROPERTY_TABLE
