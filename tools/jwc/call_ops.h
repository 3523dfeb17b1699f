// The operations `jwc call` can run, and how a file of operations registers them.
//
// Each concern registers its own operations from its own file, so adding operations never means
// editing another's table:
//   call_ops_writer.cpp  queue, data object, attribute and entity commands, GetColorDisp, dump
//   call_ops_model.cpp   re-emitter and append operations (S_EntAll, A_..., EscAt, ...)
//
// An operation is a name plus the kinds of its arguments. A name may be registered more than once
// with different argument kinds (overloads); a line runs the first form, in registration order,
// whose kinds its arguments fit.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "jwwgaibu/jwwgaibu.h"

namespace jwc {

enum class ArgKind {
  Int,      // TxtToInt forms
  Dbl,      // TxtToDbl forms, INF, -INF, NAN
  Bool,     // true, false
  Str,      // everything after the first `"` of the line; only as the last kind
  IntRest,  // zero or more further integers; only as the last non-string kind
};

// One parsed argument; only the member of its kind is meaningful. IntRest arrives as Int values.
struct ArgValue {
  ArgKind kind = ArgKind::Int;
  Integer i = 0;
  double d = 0;
  bool b = false;
  std::u16string s;
};

using CallArgs = std::vector<ArgValue>;

// What an operation can reach while it runs.
struct CallContext {
  TJGdata& jg;
  std::FILE* out;  // stdout of the run: what `GetColorDisp` and `dump` print
  // Run in reverse order when the script is over (its last call has run, or a line was refused),
  // e.g. to put back a platform an operation installed.
  std::vector<std::function<void()>> at_end;
};

// Thrown by an operation whose arguments parsed but make no sense to it; the run stops with
// "line N: <what>" and exit 2, OUT not written.
struct CallError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using OpHandler = std::function<void(CallContext&, const CallArgs&)>;

struct OpForm {
  std::vector<ArgKind> kinds;
  OpHandler run;
};

namespace detail {

template <typename T>
struct ArgTraits;

template <>
struct ArgTraits<Integer> {
  static void Kinds(std::vector<ArgKind>& k) { k.push_back(ArgKind::Int); }
  static Integer Take(const CallArgs& a, std::size_t& p) { return a[p++].i; }
};
template <>
struct ArgTraits<double> {
  static void Kinds(std::vector<ArgKind>& k) { k.push_back(ArgKind::Dbl); }
  static double Take(const CallArgs& a, std::size_t& p) { return a[p++].d; }
};
template <>
struct ArgTraits<bool> {
  static void Kinds(std::vector<ArgKind>& k) { k.push_back(ArgKind::Bool); }
  static bool Take(const CallArgs& a, std::size_t& p) { return a[p++].b; }
};
template <>
struct ArgTraits<std::u16string> {
  static void Kinds(std::vector<ArgKind>& k) { k.push_back(ArgKind::Str); }
  static std::u16string Take(const CallArgs& a, std::size_t& p) { return a[p++].s; }
};
// An attribute record is written as its seven integers in record order.
template <>
struct ArgTraits<TJwwEntAttr> {
  static void Kinds(std::vector<ArgKind>& k) { k.insert(k.end(), 7, ArgKind::Int); }
  static TJwwEntAttr Take(const CallArgs& a, std::size_t& p) {
    TJwwEntAttr at;
    at.IPNo = a[p++].i;
    at.LGrp = a[p++].i;
    at.Lay = a[p++].i;
    at.Col = a[p++].i;
    at.Ltp = a[p++].i;
    at.Wid = a[p++].i;
    at.Attr = a[p++].i;
    return at;
  }
};

template <typename T>
using Plain = std::remove_cvref_t<T>;

}  // namespace detail

class OpTable {
 public:
  // Registers one form of `name`.
  void Add(const std::string& name, std::vector<ArgKind> kinds, OpHandler run) {
    forms_[name].push_back(OpForm{std::move(kinds), std::move(run)});
  }

  // Registers a public method of TJGdata under `name`, its argument kinds taken from the
  // parameter types (Integer, double, bool, const string&, const TJwwEntAttr& as seven
  // integers). A method with an Integer result prints it in decimal and LF. For an overloaded
  // method pick the overload with static_cast<void (TJGdata::*)(...)>(&TJGdata::Name).
  template <typename R, typename... P>
  void AddMethod(const std::string& name, R (TJGdata::*method)(P...)) {
    static_assert(std::is_void_v<R> || std::is_same_v<R, Integer>,
                  "only void or Integer results can be reported");
    std::vector<ArgKind> kinds;
    (detail::ArgTraits<detail::Plain<P>>::Kinds(kinds), ...);
    Add(name, std::move(kinds), [method](CallContext& ctx, const CallArgs& args) {
      [[maybe_unused]] std::size_t pos = 0;
      // Braced init: the arguments are taken left to right.
      std::tuple<detail::Plain<P>...> values{
          detail::ArgTraits<detail::Plain<P>>::Take(args, pos)...};
      if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&... v) { (ctx.jg.*method)(v...); }, values);
      } else {
        const Integer r = std::apply([&](auto&... v) { return (ctx.jg.*method)(v...); }, values);
        std::fprintf(ctx.out, "%ld\n", static_cast<long>(r));
      }
    });
  }

  // The forms of `name` in registration order; nullptr when the name is unknown.
  const std::vector<OpForm>* Find(const std::string& name) const {
    auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : &it->second;
  }

  // Every name with its forms, names in byte order.
  const std::map<std::string, std::vector<OpForm>>& All() const { return forms_; }

 private:
  std::map<std::string, std::vector<OpForm>> forms_;
};

// One registration function per file of operations; RunCall calls them all in this order.
void RegisterWriterOps(OpTable& table);  // call_ops_writer.cpp
void RegisterModelOps(OpTable& table);   // call_ops_model.cpp

}  // namespace jwc
