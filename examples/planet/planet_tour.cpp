/*
 * Shows a planet whose surface is shaped as its nodes are created, with a camera that orbits and
 * dives. Each frame moves the camera first and then updates the sector tree for that viewer. For a
 * new node the generator displaces the flat mesh by noise, colours each triangle by its mean
 * elevation, and only then derives bounds and normals. The noise depends on nothing but the
 * direction from the planet's centre.
 */
#include "examples/planet/planet_tour.hpp"

#include <glm/gtc/noise.hpp>

#include "engine/input.hpp"
#include "engine/renderers.hpp"
#include "engine/time.hpp"
#include "world/planet_generator.hpp"

namespace velzar {
namespace {

constexpr float seaRadius = 0.45f;
constexpr float relief = 0.035f;  ///< The height of an elevation of 1.
// Measured from the sea, and more than `relief`, so that the camera passes over a peak of
// elevation 1.
constexpr float lowestAltitude = 0.04f;
constexpr float highestAltitude = 80;

struct Belt {
    float top;  ///< An elevation.
    Color color;
};

// Sorted by rising top, as the first belt above the elevation wins: 0.1 passes 0.04 and lands in
// the belt up to 0.2. The infinite top ensures that the search finds a belt for the highest peaks
// too.
constexpr Belt belts[] = {
    {-0.25f, {0.05f, 0.2f, 0.52f}}, {-0.08f, {0.07f, 0.33f, 0.68f}}, {0, {0.16f, 0.6f, 0.78f}},
    {0.04f, {0.9f, 0.82f, 0.55f}},  {0.2f, {0.36f, 0.68f, 0.27f}},   {0.38f, {0.16f, 0.47f, 0.24f}},
    {0.55f, {0.5f, 0.44f, 0.38f}},  {infinity, {0.96f, 0.97f, 1}},
};

/// About -1..1, with the sea below 0.
float elevationAt(Vec3 direction) {
    // The five weights add up to about 0.98, which with this offset gives roughly -1.03 to 0.93.
    float elevation = -0.05f;
    float weight = 0.55f;
    Vec3 sample = direction * 1.2f;
    for (int octave = 0; octave < 5; ++octave) {
        elevation += weight * glm::simplex(sample);
        weight *= 0.45f;
        sample *= 2.3f;
    }
    return elevation;
}

Color colorAt(float elevation) {
    return std::ranges::find_if(belts, [&](const Belt& belt) { return elevation < belt.top; })->color;
}

/// Lifts each node's flat triangles onto a landscape. The appender keeps the flat ones, which the children come from.
class LandscapeGenerator final : public PlanetGenerator<int> {
public:
    int create(Node& node, Node* parent) override {
        if (PlanetGenerator::create(node, parent) < 0) return -1;
        Mesh& mesh = *node.appender->mesh;
        const std::vector<float> elevations = lift(mesh, node.position());
        paintFacets(mesh, elevations);
        mesh.recalculateBounds();
        mesh.recalculateNormals();
        mesh.markChanged();
        return 1;
    }

private:
    /// Gives the elevation of each vertex.
    static std::vector<float> lift(Mesh& mesh, Vec3 origin) {
        std::vector<float> elevations;
        for (Vec3& vertex : mesh.vertices) {
            // The origin is added so that the noise is sampled by place on the planet. Nodes that
            // share an edge then get the same height there, and no gap opens between them.
            const Vec3 direction = normalized(origin + vertex);
            elevations.push_back(elevationAt(direction));
            // Sea vertices stay level at 0.45, while an elevation of 1 reaches 0.485. The list
            // keeps the negative values, which pick the colour of the water by depth.
            vertex = direction * (seaRadius + relief * std::max(elevations.back(), 0.0f)) - origin;
        }
        return elevations;
    }

    /// Every triangle gets corners of its own, for one colour and flat shading.
    static void paintFacets(Mesh& mesh, const std::vector<float>& elevations) {
        const std::vector<Vec3> shared = std::exchange(mesh.vertices, {});
        std::vector<int>& indices = mesh.submeshes.front().indices;
        mesh.uvs.clear();
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            float meanElevation = 0;
            for (int& index : std::span(indices).subspan(first, 3)) {
                // The old index must be read before it is overwritten below. A first triangle of
                // 4, 7, 2 becomes 0, 1, 2, with copies of those vertices.
                meanElevation += elevations[index] / 3;
                mesh.vertices.push_back(shared[index]);
                index = static_cast<int>(mesh.vertices.size()) - 1;
            }
            // Resizing fills only the three new entries, so earlier triangles keep their colours.
            mesh.colors.resize(mesh.vertices.size(), toColor32(colorAt(meanElevation)));
        }
    }
};

}  // namespace

void PlanetTour::onCreate() {
    const auto generator = std::make_shared<LandscapeGenerator>();
    generator->defaultMaterial = material;
    viewer_ = GUtilsSector::createCamera(camera.get());
    root_ = GUtilsSector::update(root_, container, "planet", generator, nullptr);
}

void PlanetTour::onFrame() {
    fly();
    GUtilsSector::update(root_, container, "planet", &viewer_);
}

void PlanetTour::fly() {
    // The exponential makes the dive independent of the frame rate: a full axis for half a second
    // scales the altitude by about 0.61, in however many frames.
    const float dive = std::exp(-Input::getAxis("Vertical") * Time::deltaTime());
    altitude = clampTo(altitude * dive, lowestAltitude, highestAltitude);
    // The planet drifts by on its own at the plain speed. A full axis makes that 7 times as fast,
    // and the opposite one 5 times in reverse.
    longitude += orbitSpeed * (1 + 6 * Input::getAxis("Horizontal")) * Time::deltaTime();

    // From afar it looks straight down, and on the way in it lifts its eyes to the horizon.
    const Quat facingDown = fromEuler(15, -longitude, 0);
    // No lift from 0.4 upwards, 26 degrees at 0.2, and 46.8 at the lowest altitude.
    const float lift = 52 * clamp01(1 - altitude / 0.4f);
    camera->object().setPose(facingDown * axisForward * -(seaRadius + altitude), facingDown * fromEuler(-lift, 0, 0));
    // Shrinks with the altitude, so that the ground isn't cut away when the camera is close: 0.004
    // at the lowest, 8 at the highest.
    camera->nearClip = altitude / 10;
}

}  // namespace velzar
