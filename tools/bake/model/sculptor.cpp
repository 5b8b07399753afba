/*
 * Interprets a recipe and builds models from it. Top-level statements set globals, load libraries,
 * store parts or start a model; a model's body is then drawn by recursion, from a block to its
 * repeated copies to a single shape, group, joint or part, whose body is a block again. The pen is
 * passed down by value, so a change of place, colour or joint ends with the body it was made for.
 * Shapes, joints and clips go to the last model in the list, so a model is added before its body
 * is drawn.
 */
#include "tools/bake/model/sculptor.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/model/shape_verbs.h"

using glm::mat4;
using glm::vec3;

namespace {

constexpr int kDeepestCall = 50;
constexpr float kSamplesPerSecond = 20;
constexpr int kFewestSamples = 17;

// As in the game: Z, then X, then Y. One number is a yaw.
glm::quat Turn(const Value& degrees) {
  const vec3 angles =
      glm::radians(degrees.numbers.size() == 1 ? vec3(0, degrees.Number(), 0) : degrees.Triple());
  return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, vec3(0, 0, 1));
}

mat4 Placement(Arguments& arguments) {
  // Read from right to left: a shape is scaled, then turned, then moved, so the scale does not
  // stretch the distance in `at`.
  return glm::translate(mat4(1), arguments.Triple("at", {})) *
         glm::mat4_cast(Turn(arguments.Option("turn").value_or(Value{{0}}))) *
         glm::scale(mat4(1), arguments.Triple("scale", vec3(1)));
}

std::vector<mat4> Mirrors(std::string_view axes) {
  std::vector<mat4> mirrors{mat4(1)};
  for (const char axis : axes) {
    if (axis != 'x' && axis != 'z') throw RecipeError("mirror takes x, z or xz");
    const vec3 flip = axis == 'x' ? vec3(-1, 1, 1) : vec3(1, 1, -1);
    // Each axis doubles the list: "xz" gives the original, X, Z and both. The count is taken
    // beforehand because the list grows in the loop.
    for (size_t i = 0, count = mirrors.size(); i < count; ++i)
      mirrors.push_back(glm::scale(mirrors[i], flip));
  }
  return mirrors;
}

void Assign(const Statement& let, Variables& variables) {
  for (const auto& [name, expression] : let.options) variables.values[name] = Evaluate(expression, variables);
}

// Finds a vertex at the same place with nearly the same normal, or adds one, and returns its index
// in the whole list. Corners on a hard edge stay apart, as their normals differ. The search starts
// at `first`, so vertices before it are never shared.
unsigned Weld(std::vector<BakedModel::Vertex>& vertices, size_t first, const BakedModel::Vertex& vertex) {
  const auto same =
      std::find_if(vertices.begin() + first, vertices.end(), [&vertex](const BakedModel::Vertex& other) {
        return glm::distance(other.position, vertex.position) < 1e-5f &&
               glm::dot(other.normal, vertex.normal) > 0.9999f;
      });
  // Taken before the push, which can invalidate the iterator; if nothing matched, it is the index
  // the new vertex is about to get.
  const auto index = static_cast<unsigned>(same - vertices.begin());
  if (same == vertices.end()) vertices.push_back(vertex);
  return index;
}

}  // namespace

std::vector<BakedModel> Sculptor::Run(const std::vector<Statement>& recipe) {
  for (const Statement& statement : recipe) At(statement, [&] { Define(statement); });
  return _models;
}

void Sculptor::Define(const Statement& statement) {
  // Handled before a name is read, since a `let` carries only options.
  if (statement.verb == "let") return Assign(statement, _globals);
  const std::string name = Arguments(statement, _globals).NextWord();
  if (statement.verb == "use") {
    // The name is noted before the library runs, so libraries that use each other do not loop, and
    // a second `use` does nothing. What Run returns can be dropped, as its models are collected in
    // the member.
    if (_usedLibraries.insert(name).second) Run(ReadRecipe(fmt::format("{}/{}.parts", _libraryFolder, name)));
  } else if (statement.verb == "part") {
    // Parts are looked up only when drawn, so one may mention another that is defined later, as
    // long as both come before the model. A later part of the same name replaces the earlier.
    _parts[name] = statement;
  } else if (statement.verb == "model") {
    _models.push_back({name, {{.name = name}}});
    Draw(statement.body, _globals, {});
    if (std::ranges::all_of(_models.back().joints,
                            [](const auto& joint) { return joint.triangles.empty(); })) {
      throw RecipeError("the model is empty");
    }
  } else {
    throw RecipeError("expected use, let, part or model");
  }
}

void Sculptor::Draw(const std::vector<Statement>& block, const Variables& outer, const Pen& pen) {
  // A scope for this block alone: a `let` is seen by the statements after it and in their bodies,
  // but not outside.
  Variables variables{&outer};
  for (const Statement& statement : block) {
    At(statement, [&] {
      if (statement.verb == "let") return Assign(statement, variables);
      if (statement.verb == "clip") return AddClip(statement, variables);
      Repeat(statement, variables, pen);
    });
  }
}

void Sculptor::Repeat(const Statement& statement, const Variables& outer, const Pen& pen) {
  Arguments counts(statement, outer);
  const float ring = counts.Number("ring", 0);
  // A ring is a repeat whose copies are also turned, and takes precedence over `repeat`.
  const std::optional<Value> repeat = ring > 0 ? Value{{ring}} : counts.Option("repeat");
  const bool isGrid = repeat && repeat->numbers.size() == 2;
  const int columns = repeat ? static_cast<int>(repeat->numbers[0]) : 1;
  const int rows = isGrid ? static_cast<int>(repeat->numbers[1]) : 1;

  for (int copy = 0; copy < columns * rows; ++copy) {
    Variables variables{&outer};
    // With `repeat` 3 by 2, copy 4 has i = 4 % 3 = 1 and j = 4 / 3 = 1.
    const int i = copy % columns, j = copy / columns;
    // Without a repeat, `i` is not set, so the one of an enclosing repeat stays visible.
    if (repeat) variables.Set("i", i);
    if (isGrid) variables.Set("j", j);
    const mat4 aroundRing = ring > 0 ? glm::mat4_cast(Turn({{360 * i / ring}})) : mat4(1);

    for (const mat4& mirror : Mirrors(counts.Word("mirror").value_or(""))) {
      // Read afresh for each copy, because the expressions may depend on `i` and `j`.
      Arguments arguments(statement, variables);
      // Already dealt with above; read here so that RejectUnread does not refuse them.
      for (const char* known : {"repeat", "ring", "mirror"}) arguments.Word(known);
      if (arguments.Number("if", 1) == 0) continue;
      Pen placed = pen;
      // The copy's own placement applies first, so `at` sets the radius of a ring: with `at` 2 0 0
      // in a ring of 4, copy 1 turns by 90 degrees and lands at 0 0 -2. The mirror then flips the
      // ring as a whole.
      placed.transform = pen.transform * mirror * aroundRing * Placement(arguments);
      placed.gloss = arguments.Number("gloss", pen.gloss);
      DrawOnce(statement, arguments, variables, placed);
      // Only after drawing, since shapes and parts read options of their own there.
      arguments.RejectUnread();
    }
  }
}

void Sculptor::DrawOnce(const Statement& statement, Arguments& arguments, const Variables& variables,
                        Pen pen) {
  if (statement.verb == "joint") {
    std::vector<BakedModel::Joint>& joints = _models.back().joints;
    // The pen's joint is still the parent here, and the translation gathered since that joint is
    // the new one's position relative to it.
    joints.push_back({arguments.NextWord(), pen.joint, vec3(pen.transform[3])});
    pen.joint = static_cast<int>(joints.size()) - 1;
    // The joint now carries the translation, so what follows starts at its origin. Turn and scale
    // stay in the pen and go into the vertices.
    pen.transform[3] = {0, 0, 0, 1};
  }

  // Colours may stand anywhere among the sizes; they are taken out, and the last one wins.
  std::vector<Value> sizes;
  while (arguments.HasNext()) {
    sizes.push_back(arguments.Next());
    if (!sizes.back().isColor) continue;
    pen.color = sizes.back().Triple();
    sizes.pop_back();
  }
  // Shapes are tried first, so a part with the name of a shape is never reached.
  if (const std::optional<Shape> shape = MakeShape(statement.verb, sizes, arguments))
    return AddShape(*shape, pen, arguments.Option("fade"));
  if (!sizes.empty())
    throw RecipeError(fmt::format("\"{}\" is not a shape, and takes no size", statement.verb));

  if (statement.verb == "group" || statement.verb == "joint") {
    Draw(statement.body, variables, pen);
  } else if (statement.verb == "inside" && pen.call) {
    // Draws the body given at the part's call, with the caller's variables but at this place. The
    // pen steps out to the enclosing call, so an `inside` within that body means the caller's own
    // caller.
    const Call& call = *pen.call;
    pen.call = call.outer;
    Draw(call.body, call.variables, pen);
  } else if (const auto part = _parts.find(statement.verb); part != _parts.end()) {
    CallPart(part->second, statement, arguments, variables, pen);
  } else {
    throw RecipeError(fmt::format("\"{}\" is neither a shape nor a part", statement.verb));
  }
}

void Sculptor::CallPart(const Statement& part, const Statement& call, Arguments& arguments,
                        const Variables& variables, Pen pen) {
  if (++_depth > kDeepestCall) throw RecipeError("the part uses itself without end");
  // The scope hangs from the globals, not from the caller, so a part sees of its caller only what
  // is passed as options.
  Variables parameters{&_globals};
  for (const auto& [name, fallback] : part.options) {
    const std::optional<Value> given = arguments.Option(name);
    // A default is worked out among the parameters set so far, and can build on them.
    parameters.values[name] = given ? *given : Evaluate(fallback, parameters);
  }
  // Lives on the stack and is reached through the pen, so it is valid only during the Draw below.
  const Call frame{call.body, variables, pen.call};
  pen.call = &frame;
  Draw(part.body, parameters, pen);
  --_depth;
}

void Sculptor::AddShape(const Shape& shape, const Pen& pen, std::optional<Value> fade) {
  BakedModel::Joint& joint = _models.back().joints[pen.joint];
  const size_t first = joint.vertices.size();
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(pen.transform)));
  const auto [lowest, highest] = std::ranges::minmax(shape.positions, {}, [](vec3 p) { return p.y; });
  // A flat shape would divide by zero; with the floor, it takes the foot colour throughout.
  const float height = std::max(highest.y - lowest.y, 1e-6f);
  const vec3 footColor = fade ? fade->Triple() : pen.color;

  // Colours blend by height in the shape's own space, before it is placed: from 0 to 2 high, a
  // corner at 0.5 is a quarter of the way from the fade to the pen's colour.
  for (const glm::uvec3 triangle : shape.triangles) {
    BakedModel::Vertex corners[3];
    for (int k = 0; k < 3; ++k) {
      const vec3 position = shape.positions[triangle[k]];
      corners[k] = {pen.transform * glm::vec4(position, 1),
                    glm::normalize(normalMatrix * shape.normals[triangle[k]]),
                    glm::mix(footColor, pen.color, (position.y - lowest.y) / height), pen.gloss};
    }
    vec3 facing =
        glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    // Drops triangles with no area, such as those scaled to nothing. Written as a negation so that
    // NaN is dropped too.
    if (!(glm::length(facing) > 1e-7f)) continue;
    // A mirroring transform reverses the winding, so the corners are put in the order that agrees
    // with their normals.
    if (glm::dot(facing, corners[0].normal + corners[1].normal + corners[2].normal) < 0) {
      std::swap(corners[1], corners[2]);
      facing = -facing;
    }
    // The camera looks down, so undersides of what never turns over cannot be seen.
    if (pen.joint == 0 && glm::normalize(facing).y < -0.95f) continue;
    joint.triangles.push_back({Weld(joint.vertices, first, corners[0]),
                               Weld(joint.vertices, first, corners[1]),
                               Weld(joint.vertices, first, corners[2])});
  }
}

void Sculptor::AddClip(const Statement& statement, const Variables& variables) {
  Arguments arguments(statement, variables);
  BakedModel::Clip clip{arguments.NextWord(), arguments.Next().Number()};
  arguments.RejectUnread();
  if (clip.seconds <= 0 || statement.body.empty()) throw RecipeError("a clip needs a length and a pose");
  // A clip of 2 s gets 40 samples; one of 0.5 s would get 10, and is raised to 17.
  const int samples = std::max(kFewestSamples, static_cast<int>(clip.seconds * kSamplesPerSecond));
  for (const Statement& pose : statement.body)
    At(pose, [&] { clip.tracks.push_back(SampleTrack(pose, variables, samples)); });
  _models.back().clips.push_back(std::move(clip));
}

BakedModel::Track Sculptor::SampleTrack(const Statement& pose, const Variables& outer, int samples) const {
  const std::vector<BakedModel::Joint>& joints = _models.back().joints;
  // Only joints already drawn are found, so a clip must follow them in the recipe. Of several with
  // one name, the first is moved.
  const auto joint = std::ranges::find(joints, pose.verb, &BakedModel::Joint::name);
  if (joint == joints.end()) throw RecipeError(fmt::format("there is no joint \"{}\"", pose.verb));

  BakedModel::Track track{static_cast<int>(joint - joints.begin())};
  for (int sample = 0; sample < samples; ++sample) {
    Variables variables{&outer};
    // Runs from 0 to 360 with both ends included, so a pose built on the sine of `t` ends where it
    // began. With 17 samples, each step is 22.5.
    variables.Set("t", 360.0f * sample / (samples - 1));
    Arguments arguments(pose, variables);
    // The track replaces the joint's position rather than adding to it, so the resting position is
    // included.
    if (const auto move = arguments.Option("move"))
      track.positions.push_back(joint->position + move->Triple());
    if (const auto turn = arguments.Option("turn")) track.rotations.push_back(Turn(*turn));
    if (const auto scale = arguments.Option("scale")) track.scales.push_back(scale->Triple());
    arguments.RejectUnread();
  }
  return track;
}
