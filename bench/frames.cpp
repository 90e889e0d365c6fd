/*
 * Times the game's own frames against draw lists sent straight to SDL, first on a quiet board and
 * then during a blast. One harness and one player serve the whole run: the game starts and gets
 * some time to play, the quiet comparisons and the draw call count are taken, and only then does
 * the blast change the board. The bare side receives finished lists, so the work of building them
 * stays out of its time.
 */
#include "drive/canvas.hpp"
#include "host/resident-texture.hpp"
#include "measure.hpp"

namespace bench {
namespace {

constexpr int QUIET_FRAMES = 300;
constexpr int BLAST_FRAMES = 60;

// A batch without a texture gives null, which SDL draws as plain coloured triangles.
SDL_Texture* pixelsOf(const engine::DrawList::Batch& batch, SDL_Renderer* renderer) {
    return batch.texture ? host::ResidentTexture::of(*batch.texture, *renderer).get() : nullptr;
}

/// A finished list, straight to SDL. Each texture keeps the blend that the game last gave it.
double drawBare(drive::Canvas& canvas, const engine::DrawList& list) {
    SDL_Renderer* const renderer = canvas.renderer().get();
    return timed([&] {
        SDL_RenderClear(renderer);
        for (const auto& batch : list.batches()) {
            constexpr int STRIDE = sizeof(engine::Vertex);
            // Position, colour and texture coordinates lie interleaved in one vertex, so three
            // pointers into the batch's first vertex share one stride. The indices therefore count
            // from that vertex, not from the start of the list.
            const engine::Vertex& first = *(list.vertices().begin() + batch.firstVertex);
            SDL_RenderGeometryRaw(renderer, pixelsOf(batch, renderer), &first.position.x, STRIDE,
                                  reinterpret_cast<const SDL_Color*>(first.color.data()), STRIDE, &first.uv.x,
                                  STRIDE, batch.vertexCount, list.indices().data() + batch.firstIndex,
                                  batch.indexCount, sizeof(int));
        }
        // Stands within the timed work, so its cost is part of the bare figure. SDL may queue the
        // draw calls above until something needs their result.
        canvas.pixel(0, 0);
    });
}

engine::DrawList presentFrame(drive::Harness& run) {
    engine::DrawList list;
    run.engine().render(list);
    return list;
}

/// The frame's background, and 150 sprites of a cell's size from the atlas that it draws most from.
engine::DrawList referenceFrame(drive::Harness& run) {
    const engine::DrawList frame = presentFrame(run);
    // Needs a frame with at least one batch, and a textured one as the largest, since the atlas is
    // dereferenced below.
    const auto* atlas = std::ranges::max(frame.batches(), {}, &engine::DrawList::Batch::vertexCount).texture;
    const engine::Vec2 screen = run.engine().window.screenSize;
    const engine::Vec2 size{game::BOARD_LAYOUTS[0].BOARD_CELL_WIDTH,
                            game::BOARD_LAYOUTS[0].BOARD_CELL_HEIGHT};
    const engine::Vec2 atlasSize{static_cast<float>(atlas->width), static_cast<float>(atlas->height)};

    engine::DrawList list;
    list.addQuad({}, frame.batches().front().texture, {{{}, screen}});
    engine::Random random(1);
    for (int i = 0; i < 150; ++i) {
        const engine::Vec2 at{random.real(0, screen.x - size.x), random.real(0, screen.y - size.y)};
        // A sprite samples the atlas at its own screen position, one texel to a unit: on an atlas
        // 1024 wide, a sprite at x = 256 begins at u = 0.25.
        list.addQuad({}, atlas,
                     {{at, at + size}, engine::Quad::corners({at / atlasSize, (at + size) / atlasSize})});
    }
    return list;
}

/// The two take turns, so that whatever else the machine is doing slows both alike.
Comparison compare(drive::Harness& run, int frames, const std::function<engine::DrawList()>& bareFrame) {
    std::vector<double> game;
    std::vector<double> bare;
    for (int i = 0; i < frames; ++i) {
        game.push_back(timed([&] { run.frames(1); }));
        // The list is built after the game's frame, from the state which that frame left, and
        // before the clock in `drawBare` starts.
        bare.push_back(drawBare(run.canvas(), bareFrame()));
    }
    return {median(game), median(bare)};
}

/// Continues the game with bombs and cross destroyers in four columns, and sets one off.
void startBlast(drive::Harness& run, drive::Player& player) {
    player.leave();
    const game::GameData& files = run.app().gameData;
    // Read only after the player has left the game; `value()` throws if there is no saved game or
    // no board in it.
    game::SavedGame saved = files.loadGame(game::GAME_MODE_GEM_COLLECTOR).value();
    game::BoardData& board = saved.boardData.value();
    for (auto& row : board.board) {
        row[1].value = row[5].value = game::CROSS_DESTROY_PIECE_VALUE;
        row[3].value = row[2].value = game::BOMB_PIECE_VALUE;
    }
    files.saveGame(game::GAME_MODE_GEM_COLLECTOR, saved.pointData, saved.levelData, board);
    player.start(game::GAME_MODE_GEM_COLLECTOR, drive::Harness::CONTINUE);
    run.frames(2);
    run.doubleTap({3, 3});
}

}  // namespace

Frames measureFrames() {
    drive::Harness run;
    drive::Player player(run);
    run.waitForMenu();
    player.start(game::GAME_MODE_GEM_COLLECTOR);
    run.wait(5);
    run.frames(10);

    const auto sameTriangles = [&] { return presentFrame(run); };
    // The initialisers run in the order written, so the draw calls are counted after 600 compared
    // game frames.
    Frames frames{.quiet = compare(run, QUIET_FRAMES, sameTriangles),
                  .sprites = compare(run, QUIET_FRAMES, [&] { return referenceFrame(run); }),
                  .drawCalls = static_cast<int>(presentFrame(run).batches().size())};
    startBlast(run, player);
    frames.blast = compare(run, BLAST_FRAMES, sameTriangles);
    return frames;
}

}  // namespace bench
