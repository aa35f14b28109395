#pragma once
// The customer contact list "Relatório de Contatos com Cliente" and the single supplier contact "Contato Com
// Fornecedor", previewed in the report viewer.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>

class TqrClienteContatoImpressao final : public report::Report {
public:
    TqrClienteContatoImpressao();
    db::Query quContatos;   // CADCOM of the customer "pcli" with the customer's and seller's names
    void Abre(const QString& cliente);
};

class TqrClienteContatoFornecedorImp final : public report::Report {
public:
    TqrClienteContatoFornecedorImp();
    // "Assunto" reads "Veículo" under TIPO_IMP "O".
    void Prepara(db::DataSet& contato);
};

// Previews the contacts of a customer.
void ImprimeContatosCliente(const QString& cliente);
// Previews the current contact of a supplier.
void ImprimeContatoFornecedor(db::DataSet& contato);
// Previews (or prints) the customer contact list over the rows of a search result.
void ImprimeContatosPesquisa(db::DataSet& resultado, bool visualizar);
