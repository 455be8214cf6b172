// placeholder until the shell lands
namespace wellrun {}
