// examples/orders_and_projections.cpp
#include <PelvarinM>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

struct person {
  std::string name;
  int age;
};

int main() {
  std::vector<person> people{{"cleo", 52}, {"ann", 41}, {"bob", 29}};
  // The {} keeps the default order, giving bob 29, ann 41, cleo 52.
  Pelvarin::quicksort(people, {}, &person::age);  // by age, checked
  long scores[] = {7, 42, 3, 19};
  Pelvarin::gapsort(scores, std::greater<>{});  // 42 19 7 3

  // Each search repeats the order and projection of its array's sort; the item sought is an age,
  // 41, not a person.
  std::cout << people.front().name << ' '                                 // bob
            << Pelvarin::has_2i(people, 41, {}, &person::age) << ' '      // 1
            << Pelvarin::min_index_in_of_2i(scores, 7, std::greater<>{})  // 2
            << '\n';
}
