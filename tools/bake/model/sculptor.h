#pragma once

#include <map>
#include <set>

#include "tools/bake/model/baked_model.h"
#include "tools/bake/model/shapes.h"
#include "tools/bake/recipe/arguments.h"

// Runs model recipes. docs/models.md is the language's manual.
class Sculptor {
 public:
  // `use NAME` reads NAME.parts from this folder.
  explicit Sculptor(std::string libraryFolder) : _libraryFolder(std::move(libraryFolder)) {}

  std::vector<BakedModel> Run(const std::vector<Statement>& recipe);

 private:
  struct Call;

  // What a statement inherits from those around it.
  struct Pen {
    glm::mat4 transform{1};  // Into the joint's space.
    int joint = 0;
    glm::vec3 color{1};
    float gloss = 0.15f;
    // What `inside` stands for: the body of the call of the part that is being run.
    const Call* call = nullptr;
  };

  struct Call {
    const std::vector<Statement>& body;
    const Variables& variables;
    const Call* outer;
  };

  void Define(const Statement& statement);
  void Draw(const std::vector<Statement>& block, const Variables& outer, const Pen& pen);
  void Repeat(const Statement& statement, const Variables& outer, const Pen& pen);
  void DrawOnce(const Statement& statement, Arguments& arguments, const Variables& variables, Pen pen);
  void CallPart(const Statement& part, const Statement& call, Arguments& arguments,
                const Variables& variables, Pen pen);
  void AddShape(const Shape& shape, const Pen& pen, std::optional<Value> fade);
  void AddClip(const Statement& statement, const Variables& variables);
  BakedModel::Track SampleTrack(const Statement& pose, const Variables& outer, int samples) const;

  std::string _libraryFolder;
  std::set<std::string> _usedLibraries;
  Variables _globals;
  std::map<std::string, Statement> _parts;
  std::vector<BakedModel> _models;
  int _depth = 0;
};
