// The event table: event n's header in slot n. The story scripts fill their slots as they are written.
#include "event/event.h"
#include "event/scripts/brudoevents.h"

extern const EventHeader TestEventHeader;
extern const EventHeader PropsEventHeader;
extern const EventHeader OanuEventHeader;
extern const EventHeader NyruEventHeader;
extern const EventHeader Event0001Header;
extern const EventHeader Event0002Header;
extern const EventHeader Event0003Header;
extern const EventHeader Event0006Header;
extern const EventHeader Event0007Header;
extern const EventHeader Event0008Header;
extern const EventHeader Event0009Header;
extern const EventHeader Event000BHeader;
extern const EventHeader Event0011Header;
extern const EventHeader Event0012Header;
extern const EventHeader Event000CHeader;
extern const EventHeader Event000DHeader;
extern const EventHeader Event0013Header;
extern const EventHeader Event0014Header;
extern const EventHeader Event0015Header;
extern const EventHeader Event0016Header;
extern const EventHeader Event0017Header;
extern const EventHeader Event001AHeader;
extern const EventHeader Event001BHeader;
extern const EventHeader Event0021Header;
extern const EventHeader Event0023Header;
extern const EventHeader Event0029Header;
extern const EventHeader Event002AHeader;
extern const EventHeader Event001EHeader;
extern const EventHeader Event0022Header;
extern const EventHeader Event001DHeader;
extern const EventHeader Event0028Header;
extern const EventHeader Event0020Header;
extern const EventHeader Event001CHeader;
extern const EventHeader Event0024Header;
extern const EventHeader Event002BHeader;
extern const EventHeader Event0026Header;
extern const EventHeader Event0056Header;
extern const EventHeader Event0030Header;
extern const EventHeader Event0031Header;
extern const EventHeader Event0032Header;
extern const EventHeader Event0033Header;
extern const EventHeader Event0034Header;
extern const EventHeader Event0035Header;
extern const EventHeader Event0038Header;
extern const EventHeader Event0039Header;
extern const EventHeader Event003AHeader;
extern const EventHeader Event003EHeader;
extern const EventHeader Event0040Header;
extern const EventHeader Event0042Header;
extern const EventHeader Event0044Header;
extern const EventHeader Event0053Header;
extern const EventHeader Event003BHeader;
extern const EventHeader Event0045Header;
extern const EventHeader Event0046Header;
extern const EventHeader Event0047Header;
extern const EventHeader Event0048Header;
extern const EventHeader Event004BHeader;
extern const EventHeader Event004CHeader;
extern const EventHeader Event004DHeader;
extern const EventHeader Event004EHeader;
extern const EventHeader Event0050Header;
extern const EventHeader Event0051Header;
extern const EventHeader Event0052Header;
extern const EventHeader Event0054Header;
extern const EventHeader Event0055Header;
extern const EventHeader Event0058Header;
// Q408's story.
extern const EventHeader Ev00B0Header;
extern const EventHeader Ev00B1Header;
extern const EventHeader Ev00B2Header;
extern const EventHeader Ev00B3Header;
extern const EventHeader Ev00B4Header;
extern const EventHeader Ev00B5Header;
extern const EventHeader Ev00B7Header;
extern const EventHeader Ev00B8Header;
extern const EventHeader Ev00B9Header;
extern const EventHeader Ev00BAHeader;
extern const EventHeader Ev00BBHeader;
extern const EventHeader Ev00BCHeader;
extern const EventHeader Ev00BDHeader;
extern const EventHeader Ev00BEHeader;
extern const EventHeader Ev00BFHeader;
extern const EventHeader Ev00C0Header;
extern const EventHeader Ev00C1Header;
extern const EventHeader Ev00C2Header;
extern const EventHeader Ev00C3Header;
extern const EventHeader Ev00C5Header;
extern const EventHeader Ev00C7Header;
extern const EventHeader Ev0160Header;
extern const EventHeader Ev0165Header;
extern const EventHeader Ev0166Header;
extern const EventHeader Ev0167Header;
extern const EventHeader Ev0168Header;
extern const EventHeader Ev0169Header;
extern const EventHeader Ev016AHeader;
extern const EventHeader Ev016BHeader;
extern const EventHeader Ev016CHeader;
extern const EventHeader Ev016DHeader;
extern const EventHeader Ev016EHeader;
extern const EventHeader Ev016FHeader;
extern const EventHeader Ev0170Header;
extern const EventHeader Ev0171Header;
extern const EventHeader Ev0176Header;
extern const EventHeader Ev0178Header;
extern const EventHeader Ev0179Header;
extern const EventHeader Ev017AHeader;
extern const EventHeader Ev017CHeader;
extern const EventHeader Ev0180Header;
// Lirra's story.
extern const EventHeader Ev0060Header;
extern const EventHeader Ev0061Header;
extern const EventHeader Ev0062Header;
extern const EventHeader Ev0063Header;
extern const EventHeader Ev0064Header;
extern const EventHeader Ev0065Header;
extern const EventHeader Ev0066Header;
extern const EventHeader Ev0067Header;
extern const EventHeader Ev0068Header;
extern const EventHeader Ev0069Header;
extern const EventHeader Ev006AHeader;
extern const EventHeader Ev006BHeader;
extern const EventHeader Ev006CHeader;
extern const EventHeader Ev006DHeader;
extern const EventHeader Ev006EHeader;
extern const EventHeader Ev006FHeader;
extern const EventHeader Ev0070Header;
extern const EventHeader Ev0071Header;
extern const EventHeader Ev0072Header;
extern const EventHeader Ev0075Header;
extern const EventHeader Ev00D0Header;
extern const EventHeader Ev00D1Header;
extern const EventHeader Ev00D2Header;
extern const EventHeader Ev00D3Header;
extern const EventHeader Ev00D4Header;
extern const EventHeader Ev00D8Header;
extern const EventHeader Ev00D9Header;
extern const EventHeader Ev00DAHeader;
extern const EventHeader Ev00DBHeader;
extern const EventHeader Ev00DDHeader;
extern const EventHeader Ev00DFHeader;
extern const EventHeader Ev00E0Header;
extern const EventHeader Ev00E1Header;
extern const EventHeader Ev00E2Header;
extern const EventHeader Ev00DCHeader;
extern const EventHeader Ev00DEHeader;
extern const EventHeader Ev00E3Header;
// The flying fortress.
extern const EventHeader Ev0100Header;
extern const EventHeader Ev0101Header;
extern const EventHeader Ev0102Header;
extern const EventHeader Ev0103Header;
extern const EventHeader Ev0104Header;
extern const EventHeader Ev0106Header;
extern const EventHeader Ev0107Header;
extern const EventHeader Ev0110Header;
extern const EventHeader Ev0111Header;
extern const EventHeader Ev0112Header;
extern const EventHeader Ev0113Header;
extern const EventHeader Ev0114Header;
extern const EventHeader Ev0120Header;
extern const EventHeader Ev0121Header;
extern const EventHeader Ev0122Header;
extern const EventHeader Ev0130Header;
extern const EventHeader Ev0131Header;
extern const EventHeader Ev0140Header;
extern const EventHeader Ev0141Header;
extern const EventHeader Ev0142Header;
extern const EventHeader Ev0150Header;
// The last story.
extern const EventHeader Ev00F0Header;
extern const EventHeader Ev00F2Header;
extern const EventHeader Ev00F3Header;
extern const EventHeader Ev00F4Header;
extern const EventHeader Ev00F5Header;
extern const EventHeader Ev00F6Header;
extern const EventHeader Ev00F7Header;
extern const EventHeader Ev00F8Header;
extern const EventHeader Ev00F9Header;
extern const EventHeader Ev00FAHeader;
extern const EventHeader Ev00FBHeader;
extern const EventHeader Ev00FDHeader;
extern const EventHeader Ev00FEHeader;
extern const EventHeader Ev00FFHeader;

namespace {

constexpr std::array<const EventHeader*, kEventCount> BuildEventTable() {
    std::array<const EventHeader*, kEventCount> table{};
    // Test: the engine end to end through the script interface
    table[kTestEventNumber] = &TestEventHeader;
    // Test: the props and screen effects of a scene
    table[kTestPropsEventNumber] = &PropsEventHeader;
    // Test: Oanu and the cutscene actors around her
    table[kTestOanuEventNumber] = &OanuEventHeader;
    // Test: the water creature's cutscene forms and the hovercraft
    table[kTestNyruEventNumber] = &NyruEventHeader;
    // Torvo: the first cutscene in the city, put on a rooftop
    table[0x001] = &Event0001Header;
    // Torvo: after the first win over the water creature, Grauvik laughs from a roof
    table[0x002] = &Event0002Header;
    // Torvo: Kipo's biplane crashes in the city
    table[0x003] = &Event0003Header;
    // Torvo: meets Kipo at the wreck, the purple gem and the invitation to the workshop
    table[0x006] = &Event0006Header;
    // Torvo: Grauvik arrives by the jungle station and his flying machine swoops over
    table[0x007] = &Event0007Header;
    // Torvo: in the jungle field after level 20, Grauvik takes the purple gem, feeds it to the creature
    table[0x008] = &Event0008Header;
    // Torvo: Grauvik's capture beam seizes the white gem in the city
    table[0x009] = &Event0009Header;
    // Torvo: in the jungle field (level 33), runs into Brudo, both gems lost to Grauvik, the creature changes
    table[0x00B] = &Event000BHeader;
    // Torvo: falls into the city after the crash and looks for Kipo
    table[0x011] = &Event0011Header;
    // Torvo: in the city, Lirra asks him to protect the small bird
    table[0x012] = &Event0012Header;
    // Torvo: Grauvik's flying ship leaves, Kipo and Torvo follow, Brudo parts
    table[0x00C] = &Event000CHeader;
    // Torvo: the biplane rolls out of Kipo's workshop and takes off
    table[0x00D] = &Event000DHeader;
    // Torvo: Lirra runs into the amusement park, the pursuer robot in view
    table[0x013] = &Event0013Header;
    // Torvo: notices Lirra is gone and suspects the pursuer robot
    table[0x014] = &Event0014Header;
    // Torvo: the pursuer robot flies past carrying Lirra
    table[0x015] = &Event0015Header;
    // Torvo: corners the pursuer robot, the ship's beam lifts it and Lirra away
    table[0x016] = &Event0016Header;
    // Torvo: on the volcano, jumps aboard Kipo's upgraded biplane after the ship
    table[0x017] = &Event0017Header;
    // Torvo: on the ship's deck Grauvik snatches the bird and summons Q408
    table[0x01A] = &Event001AHeader;
    // Torvo: charges Q408, Lirra stands between them, the ship sinks
    table[0x01B] = &Event001BHeader;
    // Torvo: arrives in the past out of a white glare
    table[0x021] = &Event0021Header;
    // Torvo: comes to in the jungle and runs after Grauvik's hover vehicle
    table[0x023] = &Event0023Header;
    // Torvo: Kipo's changed biplane flies to the ship
    table[0x029] = &Event0029Header;
    // Torvo: comes to in the city with Kipo and sets off
    table[0x02A] = &Event002AHeader;
    // Torvo: alone in the jungle, follows a drifting light
    table[0x01E] = &Event001EHeader;
    // Torvo: in the past Oanu among the creatures that barely move
    table[0x022] = &Event0022Header;
    // Torvo: Brudo joins him on the ship after level 18 and he leaps after Grauvik
    table[0x01D] = &Event001DHeader;
    // Torvo: Brudo attacks Torvo and Kipo in the jungle and demands the gems
    table[0x028] = &Event0028Header;
    // Torvo: after level 7 act 2 follows a light to a mural
    table[0x020] = &Event0020Header;
    // Torvo: entering level 18, meets Dunmo and the frog, Grauvik sets the creature on them
    table[0x01C] = &Event001CHeader;
    // Torvo: Grauvik's final machine rises in the arena of level 22
    table[0x024] = &Event0024Header;
    // Torvo: entering level 15, the police fall back from the water creature
    table[0x02B] = &Event002BHeader;
    // Torvo: in the jungle field, the end of his story, following Grauvik's smoking hover vehicle
    table[0x026] = &Event0026Header;
    // Kipo: says goodbye to Torvo in the city and sets off alone
    table[0x056] = &Event0056Header;
    // Kipo: the test flight over the city ends in a crash
    table[0x030] = &Event0030Header;
    // Kipo: dazed by the wreck when Torvo runs up
    table[0x031] = &Event0031Header;
    // Kipo: shows Torvo the purple gem and asks him to the workshop
    table[0x032] = &Event0032Header;
    // Kipo: in the jungle field (level 33 act 0), Grauvik demands the purple gem, his battle machine charges
    table[0x033] = &Event0033Header;
    // Kipo: in the jungle field after the battle, Grauvik takes the purple gem, the water creature eats it
    table[0x034] = &Event0034Header;
    // Kipo: in the city (level 26 act 1), Grauvik's capture beam lifts the white gem out of reach
    table[0x035] = &Event0035Header;
    // Kipo: in the jungle field (level 33 act 0), Brudo wants Kipo's gem and knocks him back
    table[0x038] = &Event0038Header;
    // Kipo: in the jungle field (level 33 act 0), Kipo and Brudo drop their gems, the creature is fed
    table[0x039] = &Event0039Header;
    // Kipo: Grauvik's hover vehicle rises into the fortress, Brudo stays
    table[0x03A] = &Event003AHeader;
    // Kipo: in the jungle field (level 33 act 2), dreams of running beside Torvo
    table[0x03E] = &Event003EHeader;
    // Kipo: in the jungle field (level 33 act 0), alone at evening, thinks of Torvo, the biplane, the gem
    table[0x040] = &Event0040Header;
    // Kipo: in the jungle field (level 33 act 2), a frog swallows the red gem and he runs after it
    table[0x042] = &Event0042Header;
    // Kipo: a white flash and he is in the past
    table[0x044] = &Event0044Header;
    // Kipo: a placeholder showing one line
    table[0x053] = &Event0053Header;
    // Kipo: in the jungle field (level 33 act 0), the biplane rolls out with Torvo on the wing, takes off
    table[0x03B] = &Event003BHeader;
    // Kipo: meets Oanu by the altar in the past
    table[0x045] = &Event0045Header;
    // Kipo: in the jungle field (level 33 act 0), Dunmo chases his frog, which leaves Kipo the red gem
    table[0x046] = &Event0046Header;
    // Kipo: the hangar opens and the upgraded biplane takes off
    table[0x047] = &Event0047Header;
    // Kipo: on the volcano top Torvo leaps aboard the biplane
    table[0x048] = &Event0048Header;
    // Kipo: on the fortress deck the hand takes Lirra and Q408 steps down
    table[0x04B] = &Event004BHeader;
    // Kipo: on the flying fortress, Q408's blast, Torvo holds him off while Kipo flies Lirra away
    table[0x04C] = &Event004CHeader;
    // Kipo: comes down by the harbour with Lirra, Grauvik's egg missile rises
    table[0x04D] = &Event004DHeader;
    // Kipo: in the city, the hover vehicle drifts away and he goes on alone
    table[0x04E] = &Event004EHeader;
    // Kipo: Grauvik's walking machine drops into the city square
    table[0x050] = &Event0050Header;
    // Kipo: in the city after level 21, the walking machine is beaten and the townspeople cheer
    table[0x051] = &Event0051Header;
    // Kipo: flies down beside Torvo and they go along the coast
    table[0x052] = &Event0052Header;
    // Kipo: flies the changed biplane with Torvo onto the fortress deck
    table[0x054] = &Event0054Header;
    // Kipo: after the sand-board descent the frog glitters, a white flash
    table[0x055] = &Event0055Header;
    // Kipo: placed at the start of level 9 act 1 behind a black screen
    table[0x058] = &Event0058Header;
    // Q408: in the jungle field (level 33 act 3), switched on, Grauvik introduces himself as his maker
    table[0x0B0] = &Ev00B0Header;
    // Q408: sent into the shooting range
    table[0x0B1] = &Ev00B1Header;
    // Q408: in the jungle field, back from level 10, praised after the shooting test
    table[0x0B2] = &Ev00B2Header;
    // Q408: Grauvik, disappointed, sends him back to practise (no story step starts it)
    table[0x0B3] = &Ev00B3Header;
    // Q408: in the jungle field before level 24, Grauvik sets his test and calls in Q-407
    table[0x0B4] = &Ev00B4Header;
    // Q408: after beating Q-407, admitted to the fortress's crew
    table[0x0B5] = &Ev00B5Header;
    // Q408: inside the fortress (level 32 act 1), Grauvik orders his robots to find the frog with a tail
    table[0x0B7] = &Ev00B7Header;
    // Q408: spots the frog at the end of Tolvisk
    table[0x0B8] = &Ev00B8Header;
    // Q408: arrives in the past and finds no data on his location
    table[0x0B9] = &Ev00B9Header;
    // Q408: Oanu stops him by the singing creatures' pond
    table[0x0BA] = &Ev00BAHeader;
    // Q408: inside the fortress (level 32 act 1), brings Grauvik the right frog, the other robots go
    table[0x0BB] = &Ev00BBHeader;
    // Q408: on the fortress's rotary floor
    table[0x0BC] = &Ev00BCHeader;
    // Q408: carried along the robot factory's line
    table[0x0BD] = &Ev00BDHeader;
    // Q408: inside the fortress (level 32), walks into the wrong room
    table[0x0BE] = &Ev00BEHeader;
    // Q408: inside the fortress (level 32 act 3), finds Lirra with the bird and lets them go
    table[0x0BF] = &Ev00BFHeader;
    // Q408: inside the fortress (level 32 act 1), Grauvik notices his new booster
    table[0x0C0] = &Ev00C0Header;
    // Q408: the deck lift brings him up among Torvo, Kipo and Lirra
    table[0x0C1] = &Ev00C1Header;
    // Q408: Lirra steps between him and Torvo, the fortress lurches
    table[0x0C2] = &Ev00C2Header;
    // Q408: falls into the jungle and strikes Grauvik from his masters
    table[0x0C3] = &Ev00C3Header;
    // Q408: takes stock of his series in the jungle
    table[0x0C5] = &Ev00C5Header;
    // Q408: on the fortress after level 25, the end of his story, the two birds fly off together
    table[0x0C7] = &Ev00C7Header;
    // Past: the tribe at the altar, the water creature rises and melts away
    table[0x160] = &Ev0160Header;
    // Torvo: takes the Vindle upgrade item and learns its new move
    table[0x165] = &Ev0165Header;
    // Torvo: takes the Pellock upgrade item and learns its new move
    table[0x166] = &Ev0166Header;
    // Torvo: takes the Orrowen upgrade item and learns its new move
    table[0x167] = &Ev0167Header;
    // Kipo: takes the Puffrin upgrade item and learns its new move
    table[0x168] = &Ev0168Header;
    // Kipo: takes the Bomplet upgrade item and learns its new move
    table[0x169] = &Ev0169Header;
    // Brudo: takes the Brawlet upgrade item and learns its new move
    table[0x16A] = &Ev016AHeader;
    // Brudo: takes the Grapnok upgrade item and learns its new move
    table[0x16B] = &Ev016BHeader;
    // Lirra: takes the Thunkel upgrade item and learns its new move
    table[0x16C] = &Ev016CHeader;
    // Lirra: takes the Plumrix upgrade item and learns its new move
    table[0x16D] = &Ev016DHeader;
    // Q408: takes the Zappard upgrade item and learns its new move
    table[0x16E] = &Ev016EHeader;
    // Q408: takes the Vroomel upgrade item and learns its new move
    table[0x16F] = &Ev016FHeader;
    // Dunmo: takes the Reelvo upgrade item and learns its new move
    table[0x170] = &Ev0170Header;
    // Dunmo: takes the Bobbrel upgrade item and learns its new move
    table[0x171] = &Ev0171Header;
    // Quembry: a short shot of the hub field
    table[0x176] = &Ev0176Header;
    // Quembry: a short shot of the hub field (the same scene as 0x176)
    table[0x177] = &Ev0176Header;
    // Quembry: a short shot of the hub field
    table[0x178] = &Ev0178Header;
    // Quembry: a short shot of the hub field
    table[0x179] = &Ev0179Header;
    // Jundrel: a short shot of the hub field
    table[0x17A] = &Ev017AHeader;
    // Jundrel: a short shot of the hub field (the same scene as 0x17A)
    table[0x17B] = &Ev017AHeader;
    // Jundrel: a short shot of the hub field
    table[0x17C] = &Ev017CHeader;
    // Fortress: its lights cross the sky, seen from the deck
    table[0x180] = &Ev0180Header;
    // Lirra: bored in the city street, remembers chasing villains with Torvo
    table[0x060] = &Ev0060Header;
    // Lirra: in the city, the bird crashes into her and the pursuer robot hunts them
    table[0x061] = &Ev0061Header;
    // Lirra: in the city (act 1), asks Torvo to guard the bird, he runs off
    table[0x062] = &Ev0062Header;
    // Lirra: catches Torvo, reads the park's sign and rides the elevator up
    table[0x063] = &Ev0063Header;
    // Lirra: back from the park the pursuer robot grabs her and the bird
    table[0x064] = &Ev0064Header;
    // Lirra: held on the ship, Q408 comes for the bird and lets them go
    table[0x065] = &Ev0065Header;
    // Lirra: clears the first act of Cobbrith, the screen turns white
    table[0x066] = &Ev0066Header;
    // Lirra: wakes in the past field
    table[0x067] = &Ev0067Header;
    // Lirra: Oanu calms the Pomi at the pond and Nyru rises
    table[0x068] = &Ev0068Header;
    // Lirra: on the fortress deck Grauvik's hands snatch the bird
    table[0x069] = &Ev0069Header;
    // Lirra: on the fortress deck (level 29 act 2), stands between Torvo and Q408, Kipo flies her away
    table[0x06A] = &Ev006AHeader;
    // Lirra: a placeholder showing one fixed line
    table[0x06B] = &Ev006BHeader;
    // Lirra: comes to in the flying fortress
    table[0x06C] = &Ev006CHeader;
    // Lirra: Kipo flies her into the city, she finds the bird's pendant
    table[0x06D] = &Ev006DHeader;
    // Lirra: by the jungle bridge with the bird
    table[0x06E] = &Ev006EHeader;
    // Lirra: entering Grauvik's base, the pursuer robot drops in
    table[0x06F] = &Ev006FHeader;
    // Lirra: back from the base, they decide to search the fortress
    table[0x070] = &Ev0070Header;
    // Lirra: outside the fortress (level 29 act 0), the bird finds its family, the robot shoots it down
    table[0x071] = &Ev0071Header;
    // Lirra: outside the fortress after level 23, tends the hurt bird, it flies off with its family
    table[0x072] = &Ev0072Header;
    // Lirra: the pursuer robot flies off through the city, Torvo too late
    table[0x075] = &Ev0075Header;
    // Dunmo: in the jungle field, the opening, the frog swallows the yellow gem and grows a tail
    table[0x0D0] = &Ev00D0Header;
    // Dunmo: calls for his frog in Quembry
    table[0x0D1] = &Ev00D1Header;
    // Dunmo: the frog hops under a parked car
    table[0x0D2] = &Ev00D2Header;
    // Dunmo: in the jungle field, the frog wriggles free of Kipo and Dunmo falls flat
    table[0x0D3] = &Ev00D3Header;
    // Dunmo: Q408 takes the frog after the Tolvisk stage
    table[0x0D4] = &Ev00D4Header;
    // Dunmo: inside the flying fortress
    table[0x0D8] = &Ev00D8Header;
    // Dunmo: spots the frog in the tank in Cobbrith
    table[0x0D9] = &Ev00D9Header;
    // Dunmo: the frog back after Cobbrith, the screen turns white
    table[0x0DA] = &Ev00DAHeader;
    // Dunmo: wakes in the past
    table[0x0DB] = &Ev00DBHeader;
    // Dunmo: out of a dangerous place in the fortress
    table[0x0DD] = &Ev00DDHeader;
    // Dunmo: Torvo hands the frog back after the battle over the lake
    table[0x0DF] = &Ev00DFHeader;
    // Dunmo: finds a machine in the fortress and tries it
    table[0x0E0] = &Ev00E0Header;
    // Dunmo: a stand-by scene showing its number
    table[0x0E1] = &Ev00E1Header;
    // Dunmo: carries the frog through Jundrel past the crashed plane
    table[0x0E2] = &Ev00E2Header;
    // Dunmo: the tribe girl meets him at the altar in the past
    table[0x0DC] = &Ev00DCHeader;
    // Dunmo: the frog seized over the lake by the water creature
    table[0x0DE] = &Ev00DEHeader;
    // Dunmo: in the city (Quembry), the close of his story, walking off with the frog
    table[0x0E3] = &Ev00E3Header;
    // Torvo: arrival on the fortress deck
    table[0x100] = &Ev0100Header;
    // Torvo: Grauvik's warning aboard the fortress
    table[0x101] = &Ev0101Header;
    // Torvo: the fortress changes shape and Grauvik's dare
    table[0x102] = &Ev0102Header;
    // Torvo: the way to the Vorrasp stage
    table[0x103] = &Ev0103Header;
    // Torvo: the fortress's raised platform
    table[0x104] = &Ev0104Header;
    // Torvo: the fortress bridge's switch
    table[0x106] = &Ev0106Header;
    // Torvo: the fortress's all-clear
    table[0x107] = &Ev0107Header;
    // Kipo: arrival on the fortress deck
    table[0x110] = &Ev0110Header;
    // Kipo: Grauvik's warning aboard the fortress
    table[0x111] = &Ev0111Header;
    // Kipo: the fortress changes shape and Grauvik's dare
    table[0x112] = &Ev0112Header;
    // Kipo: the way to the Vorrasp stage
    table[0x113] = &Ev0113Header;
    // Kipo: the fortress's raised platform
    table[0x114] = &Ev0114Header;
    // Brudo: surprised by the moving fortress
    table[0x120] = &Ev0120Header;
    // Brudo: the fortress keeps changing around him
    table[0x121] = &Ev0121Header;
    // Brudo: senses the Master Glinder aboard the fortress
    table[0x122] = &Ev0122Header;
    // Lirra: Grauvik locks her in the fortress for his game
    table[0x130] = &Ev0130Header;
    // Lirra: locked in the fortress, wonders what to do now
    table[0x131] = &Ev0131Header;
    // Q408: orders over the fortress's speakers
    table[0x140] = &Ev0140Header;
    // Q408: searches the ship's data
    table[0x141] = &Ev0141Header;
    // Q408: reports to his master aboard the fortress
    table[0x142] = &Ev0142Header;
    // Dunmo: the fortress's all-clear
    table[0x150] = &Ev0150Header;
    // Last story: the wreck in the jungle at dusk
    table[0x0F0] = &Ev00F0Header;
    // Last story: Grauvik's craft and the breathing water creature on the shore
    table[0x0F2] = &Ev00F2Header;
    // Last story: Brudo and the six gems in the clearing
    table[0x0F3] = &Ev00F3Header;
    // Last story: Kipo in the jungle by day
    table[0x0F4] = &Ev00F4Header;
    // Last story: in the jungle field (act 1), the meeting at the craft
    table[0x0F5] = &Ev00F5Header;
    // Last story: Torvo wakes in the past
    table[0x0F6] = &Ev00F6Header;
    // Last story: the people at the altar of the seven Glinders
    table[0x0F7] = &Ev00F7Header;
    // Last story: in the past field, the tribe girl's prayer at the altar
    table[0x0F8] = &Ev00F8Header;
    // Last story: back from the past in the jungle
    table[0x0F9] = &Ev00F9Header;
    // Last story: the wreck's blast
    table[0x0FA] = &Ev00FAHeader;
    // Last story: the tribe girl meets Torvo by the path
    table[0x0FB] = &Ev00FBHeader;
    // Last story: arrival on the flooded road, the fortress falls and the gems turn black
    table[0x0FD] = &Ev00FDHeader;
    // Last story: level 19 cleared, the ending after the battle, the friends part
    table[0x0FE] = &Ev00FEHeader;
    // Last story: on entering level 19, the gathering, Torvo takes his final form
    table[0x0FF] = &Ev00FFHeader;
    // Brudo: the great gem bursts on his island and the creature escapes
    table[0x080] = &BrudoEvent080Header;
    // Brudo: his resolve in Quembry
    table[0x082] = &BrudoEvent082Header;
    // Brudo: the gem piece at the end of Lumbrio
    table[0x083] = &BrudoEvent083Header;
    // Brudo: wakes in the past
    table[0x084] = &BrudoEvent084Header;
    // Brudo: in the past field, Oanu pleads with the chief
    table[0x085] = &BrudoEvent085Header;
    // Brudo: comes back to Quembry
    table[0x086] = &BrudoEvent086Header;
    // Brudo: meets Grauvik and the creature in the arena of level 16
    table[0x087] = &BrudoEvent087Header;
    // Brudo: after level 16, the creature escapes after the battle
    table[0x088] = &BrudoEvent088Header;
    // Brudo: arrives in Jundrel
    table[0x089] = &BrudoEvent089Header;
    // Brudo: squares off with Torvo over the green gem piece
    table[0x08A] = &BrudoEvent08AHeader;
    // Brudo: in the jungle field (Jundrel), the clash that loses two gems to Grauvik and his creature
    table[0x08B] = &BrudoEvent08BHeader;
    // Brudo: sees Torvo and Kipo off after Grauvik's fortress
    table[0x08C] = &BrudoEvent08CHeader;
    // Brudo: the gem piece at the end of Teshvan
    table[0x08D] = &BrudoEvent08DHeader;
    // Brudo: the flash back to the past
    table[0x08E] = &BrudoEvent08EHeader;
    // Brudo: in the past field, Oanu's resolve before the Pomi
    table[0x08F] = &BrudoEvent08FHeader;
    // Brudo: wakes at the altar with his pieces and sees the fortress
    table[0x091] = &BrudoEvent091Header;
    // Brudo: follows Q408 to the base
    table[0x092] = &BrudoEvent092Header;
    // Brudo: onto the fortress deck
    table[0x094] = &BrudoEvent094Header;
    // Brudo: the last piece at the end of Vorrasp
    table[0x095] = &BrudoEvent095Header;
    // Brudo: the past again
    table[0x096] = &BrudoEvent096Header;
    // Brudo: Oanu in the burnt past
    table[0x097] = &BrudoEvent097Header;
    // Brudo: back on the fortress
    table[0x098] = &BrudoEvent098Header;
    // Brudo: Grauvik, Torvo and a returning foe at the boss stage of level 18
    table[0x099] = &BrudoEvent099Header;
    // Brudo: the white flashes and the stretching model on the deck
    table[0x09A] = &BrudoEvent09AHeader;
    // Brudo: after level 18, six gems after the battle
    table[0x09B] = &BrudoEvent09BHeader;
    // Brudo: a placeholder
    table[0x09C] = &BrudoEvent09CHeader;
    // Brudo: in the jungle field (act 1), the gem made whole
    table[0x09D] = &BrudoEvent09DHeader;
    // Brudo: in the jungle field, his ending by the gem
    table[0x09F] = &BrudoEvent09FHeader;
    // Brudo: Grauvik seen with a piece in the city
    table[0x0A0] = &BrudoEvent0A0Header;
    return table;
}

} // namespace

std::array<const EventHeader*, kEventCount> EventTable = BuildEventTable();
