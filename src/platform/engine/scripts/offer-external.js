// Gives the page window.external.addFavorite, in any letter case. This script alone runs in the page's own
// world, and so knows nothing that the page may not: it raises an event, which watch-external.js hears.
function () {
    const addFavorite = (...given) => {
        if ([1, 2].includes(given.length) && given.every((text) => typeof text === "string"))
            dispatchEvent(new CustomEvent("wayfarer-add-favorite", { detail: [given[0], given[given.length - 1]] }));
    };
    const isOurs = (name) => typeof name === "string" && name.toLowerCase() === "addfavorite";
    Object.setPrototypeOf(external, new Proxy(Object.getPrototypeOf(external), {
        get: (target, name, receiver) => isOurs(name) ? addFavorite : Reflect.get(target, name, receiver),
        has: (target, name) => isOurs(name) || name in target,
    }));
}
