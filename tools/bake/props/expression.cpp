#include "bake/props/expression.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables, engine::RandomSource& random)
        : _whole(text), _rest(text), _variables(variables), _random(random) {}

    float Result() {
        const float value = Comparison();
        if (!_rest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw std::runtime_error(fmt::format("'{}' is not understood", _whole)); }

    bool Skip(char sign) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(sign)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    float Comparison() {
        const float left = Sum();
        return Skip('<') ? left < Sum() : Skip('>') ? left > Sum() : left;
    }

    float Sum() {
        for (float value = Product();;) {
            if (Skip('+'))
                value += Product();
            else if (Skip('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Skip('*'))
                value *= Factor();
            else if (Skip('/'))
                value /= Factor();
            else if (Skip('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    float Factor() {
        if (Skip('-')) return -Factor();
        std::size_t length = 0;
        while (length < _rest.size() && (std::isalnum(_rest[length]) || _rest[length] == '_')) ++length;
        if (length > 0 && std::isdigit(_rest[0])) return Number();
        if (_rest.starts_with('.')) return Number();

        const std::string_view name = _rest.substr(0, length);
        _rest.remove_prefix(length);
        if (Skip('(')) return Call(name);
        const auto variable = _variables.find(name);
        if (variable == _variables.end()) Fail();
        return variable->second;
    }

    float Number() {
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), value);
        if (error != std::errc()) Fail();
        _rest = {end, _rest.end()};
        return value;
    }

    float Call(std::string_view name) {
        std::vector<float> values{Comparison()};
        while (Skip(',')) values.push_back(Comparison());
        if (!Skip(')')) Fail();
        if (values.size() == 1) {
            if (name.empty()) return values[0];
            if (name == "sin") return std::sin(glm::radians(values[0]));
            if (name == "cos") return std::cos(glm::radians(values[0]));
            if (name == "abs") return std::abs(values[0]);
            if (name == "floor") return std::floor(values[0]);
        } else if (values.size() == 2) {
            if (name == "min") return std::min(values[0], values[1]);
            if (name == "max") return std::max(values[0], values[1]);
            if (name == "rand") return _random.Range(values[0], values[1]);
        }
        Fail();
    }

    std::string_view _whole;
    std::string_view _rest;
    const Variables& _variables;
    engine::RandomSource& _random;
};

} // namespace

float Evaluate(std::string_view expression, const Variables& variables, engine::RandomSource& random) {
    return Calculator(expression, variables, random).Result();
}

} // namespace bake
