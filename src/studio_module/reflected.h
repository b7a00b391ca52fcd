#pragma once

namespace sequora::studio {

struct TypeInfo;

/// Base of every class of the module that is known by its type at run time: what the type registry can build, what
/// typed preferences store with its type name, and what reference injection offers and fills.
class Reflected {
public:
    virtual ~Reflected() = default;
    /// The registered type of the object as it was made.
    virtual const TypeInfo& GetType() const = 0;
};

} // namespace sequora::studio
